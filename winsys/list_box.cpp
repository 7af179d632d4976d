#include "winsys/list_box.h"

#include <QMouseEvent>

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

void ListBox::click()
{
    if (onClick)
        onClick();
}
