#include "a11y/list_row_accessible.h"

#include <QAbstractItemView>

#include "a11y/aria_set_place.h"
#include "a11y/list_accessible.h"
#include "a11y/row_readout.h"

ListRowAccessible::ListRowAccessible(const ListAccessible& list, int row) : list_(list), row_(row)
{
}

QModelIndex ListRowAccessible::index() const
{
    const QAbstractItemView& view = list_.view();
    return view.model()->index(row_, 0, view.rootIndex());
}

bool ListRowAccessible::isValid() const
{
    return list_.isValid() && index().isValid();
}

// A row is no object of its own: the list's item view draws it.
QObject* ListRowAccessible::object() const
{
    return nullptr;
}

QWindow* ListRowAccessible::window() const
{
    return list_.window();
}

QAccessibleInterface* ListRowAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* ListRowAccessible::parent() const
{
    return const_cast<ListAccessible*>(&list_);
}

QAccessibleInterface* ListRowAccessible::child(int) const
{
    return nullptr;
}

int ListRowAccessible::childCount() const
{
    return 0;
}

int ListRowAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString ListRowAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return list_.readout().rowName(row_);
    case QAccessible::Description:
        return list_.readout().rowDescription(row_);
    default:
        return {};
    }
}

// The row's words follow its text; a screen reader does not write them.
void ListRowAccessible::setText(QAccessible::Text, const QString&) {}

QRect ListRowAccessible::rect() const
{
    const QAbstractItemView& view = list_.view();
    QRect inView = view.visualRect(index());
    if (!view.isVisible() || inView.isEmpty())
        return {};
    return {view.viewport()->mapToGlobal(inView.topLeft()), inView.size()};
}

QAccessible::Role ListRowAccessible::role() const
{
    return QAccessible::ListItem;
}

// As Qt's own rows: selectable, focused while current in the focused list,
// and invisible while scrolled out of sight.
QAccessible::State ListRowAccessible::state() const
{
    const QAbstractItemView& view = list_.view();
    QModelIndex row = index();
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    s.selected = view.selectionModel()->isSelected(row);
    s.focused = view.hasFocus() && view.currentIndex() == row;
    s.disabled = !view.isEnabled();
    if (!view.isVisible() || !view.viewport()->rect().intersects(view.visualRect(row))) {
        s.invisible = true;
        s.offscreen = true;
    }
    return s;
}

void* ListRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface*>(this);
#else
    Q_UNUSED(type);
#endif
    return nullptr;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

QList<QAccessible::Attribute> ListRowAccessible::attributeKeys() const
{
    return ariaSetPlaceKeys();
}

QVariant ListRowAccessible::attributeValue(QAccessible::Attribute key) const
{
    return ariaSetPlace(key, list_.childCount(), row_ + 1);
}

#endif
