#include "winsys/list_box.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

int ListBox::selectedRow() const
{
    QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// A press that selects a new row changes the selection on the way; it still
// counts as one click.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    pressing_ = true;
    selectionChangedByPress_ = false;
    QListWidget::mousePressEvent(event);
    pressing_ = false;
    bool onRow =
        event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
    if (onRow || selectionChangedByPress_)
        click();
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    if (pressing_)
        selectionChangedByPress_ = true;
    else
        click();
}

// Qt lets Ctrl with a click or with Space deselect the selected row, which
// would leave the panel with no body picked and its buttons doing nothing.
// On another row the same gesture simply picks that row.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (!(flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return flags;
    if (selectionModel()->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void ListBox::click()
{
    if (onClick)
        onClick();
}

// Qt tells a screen reader of the list taking the focus only after this
// handler, and of the row that has it only when the row changes; so the row
// is told once the list's own news is out.
void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this, [this] { tellFocusedRow(); }, Qt::QueuedConnection);
}

void ListBox::tellFocusedRow()
{
    QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(current.row());
    QAccessible::updateAccessibility(&focused);
}

void ListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (hasFocus())
        outlineFocusedRow();
}

// The style marks the focused row with a line that barely differs from the
// selection's colour. A dark line with a light one inside it shows on the
// selection and on a plain row alike.
void ListBox::outlineFocusedRow()
{
    QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QRect row = visualRect(current);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(row.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawRect(row.adjusted(1, 1, -2, -2));
}
