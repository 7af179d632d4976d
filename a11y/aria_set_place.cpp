/*
 * Packs a set's size and, where given, a place in it into Qt's custom attribute, for a list and
 * its rows to answer with.
 */
#include "a11y/aria_set_place.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

#include <QHash>
#include <QString>

QList<QAccessible::Attribute> ariaSetPlaceKeys()
{
    return {QAccessible::Attribute::Custom};
}

QVariant ariaSetPlace(QAccessible::Attribute key, int setSize, std::optional<int> placeInSet)
{
    if (key != QAccessible::Attribute::Custom)
        return {};
    QHash<QString, QString> place{{QStringLiteral("setsize"), QString::number(setSize)}};
    // Left out for the list itself, which has a size but no place.
    if (placeInSet)
        place.insert(QStringLiteral("posinset"), QString::number(*placeInSet));
    return QVariant::fromValue(place);
}

#endif
