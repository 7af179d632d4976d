#pragma once

#include <QAccessible>
#include <QModelIndex>
#include <QtGlobal>

class ListAccessible;

// One row of a list of ours: named and described by the list's readout, with
// the states and place that Qt gives its own rows. From Qt 6.8 it also tells
// its place among all rows, as the list tells their number.
// clang-format off
class ListRowAccessible : public QAccessibleInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                        , public QAccessibleAttributesInterface
#endif
{
    // clang-format on
public:
    ListRowAccessible(const ListAccessible& list, int row);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

private:
    QModelIndex index() const;

    const ListAccessible& list_;
    int row_;
};
