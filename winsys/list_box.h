#pragma once

#include <functional>

#include <QListWidget>

// A list box whose click handler runs once whenever the user picks a row:
// with the mouse, also on the row already selected, so that a click shows
// fresh values; or by moving the selection with the keyboard. Rewriting row
// texts is no pick.
class ListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void click();

    bool pressing_ = false;
    bool selectionChangedByPress_ = false;
};
