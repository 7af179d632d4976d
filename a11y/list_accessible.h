#pragma once

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QtGlobal>

class QAbstractItemView;
class RowReadout;

// A list of ours as a screen reader meets it: a list whose children are its
// rows, each named and described by the list's RowReadout, where Qt's own
// rows would only say their texts. A row's name changes with its text, and
// the screen reader is told so. From Qt 6.8 the list also tells how many
// rows it has: a screen reader that counts only the rows on the screen
// would hear a list of 50 as one of 9.
// clang-format off
class ListAccessible : public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                     , public QAccessibleAttributesInterface
#endif
{
    // clang-format on
public:
    ListAccessible(QAbstractItemView* view, const RowReadout& readout);
    ~ListAccessible() override;
    ListAccessible(const ListAccessible&) = delete;
    ListAccessible& operator=(const ListAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

    const QAbstractItemView& view() const;
    const RowReadout& readout() const
    {
        return readout_;
    }

private:
    void rowsChanged(int first, int last);

    const RowReadout& readout_;
    // The rows' interfaces by row, made when first asked for; 0 for none yet.
    mutable std::vector<QAccessible::Id> rows_;
    QMetaObject::Connection textsChanged_;
};
