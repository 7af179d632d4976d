/*
 * Derives spoken row names from the list's current text on each call, storing only the selected
 * row's description.
 */
#include "panel/mass_list.h"

#include <QListWidgetItem>

QString MassList::rowName(int row) const
{
    QString mass = item(row)->text();
    QString slot = QString::number(row + 1);
    if (mass == QStringLiteral("0"))
        return QStringLiteral("スロット %1、空き").arg(slot);
    return QStringLiteral("スロット %1、質量 %2").arg(slot, mass);
}

QString MassList::rowDescription(int row) const
{
    // The stored text carries no row number, so it follows the selection until replaced.
    return row == selectedRow() ? selectedRowDescription_ : QString();
}

void MassList::describeSelectedRow(const QString& description)
{
    selectedRowDescription_ = description;
}
