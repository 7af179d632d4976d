/*
 * Blocks the caller in a nested event loop, where other handlers still run, until the user
 * answers.
 */
#include "winsys/yes_no_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

bool askYesNo(QWidget* parent, const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), prompt,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Only the label changes; exec() still returns Yes for this button.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
