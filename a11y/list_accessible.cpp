#include "a11y/list_accessible.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

#include "a11y/aria_set_place.h"
#include "a11y/list_row_accessible.h"
#include "a11y/row_readout.h"

ListAccessible::ListAccessible(QAbstractItemView* view, const RowReadout& readout)
    : QAccessibleWidget(view, QAccessible::List), readout_(readout)
{
    textsChanged_ =
        QObject::connect(view->model(), &QAbstractItemModel::dataChanged, view,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             rowsChanged(topLeft.row(), bottomRight.row());
                         });
}

// The rows go with the list; Qt may have deleted some of them already as
// the program ends, which deleting them again allows.
ListAccessible::~ListAccessible()
{
    QObject::disconnect(textsChanged_);
    for (QAccessible::Id id : rows_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

const QAbstractItemView& ListAccessible::view() const
{
    return *static_cast<const QAbstractItemView*>(widget());
}

int ListAccessible::childCount() const
{
    return view().model()->rowCount(view().rootIndex());
}

QAccessibleInterface* ListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (rows_.size() <= static_cast<std::size_t>(index))
        rows_.resize(static_cast<std::size_t>(childCount()), 0);
    QAccessible::Id& id = rows_[static_cast<std::size_t>(index)];
    if (id == 0 || QAccessible::accessibleInterface(id) == nullptr)
        id = QAccessible::registerAccessibleInterface(new ListRowAccessible(*this, index));
    return QAccessible::accessibleInterface(id);
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row] != 0 && QAccessible::accessibleInterface(rows_[row]) == child)
            return static_cast<int>(row);
    return -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const
{
    QPoint inside = view().viewport()->mapFromGlobal(QPoint(x, y));
    QModelIndex index = view().indexAt(inside);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const
{
    QModelIndex current = view().currentIndex();
    if (!view().hasFocus() || !current.isValid())
        return nullptr;
    return child(current.row());
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface*>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

QList<QAccessible::Attribute> ListAccessible::attributeKeys() const
{
    return ariaSetPlaceKeys();
}

// Orca asks the list itself for the size of its set.
QVariant ListAccessible::attributeValue(QAccessible::Attribute key) const
{
    return ariaSetPlace(key, childCount());
}

#endif

// A row's text is what its name tells, so a new text is a new name.
void ListAccessible::rowsChanged(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        QAccessibleEvent renamed(widget(), QAccessible::NameChanged);
        renamed.setChild(row);
        QAccessible::updateAccessibility(&renamed);
    }
}
