#pragma once

#include <optional>

#include <QAccessible>
#include <QList>
#include <QVariant>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Where an object stands in a set, under ARIA's names ("setsize",
// "posinset"), which screen readers read from any toolkit. Qt hands them on
// in its one custom attribute, a hash of names to texts.
QList<QAccessible::Attribute> ariaSetPlaceKeys();

// The custom attribute: the set's size and, where given, the place in it
// counted from 1; nothing for any other key.
QVariant ariaSetPlace(QAccessible::Attribute key, int setSize,
                      std::optional<int> placeInSet = std::nullopt);

#endif
