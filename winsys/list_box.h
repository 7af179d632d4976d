#pragma once

#include <functional>

#include <QListWidget>

// A list box whose click handler runs once whenever the user picks a row:
// with the mouse, also on the row already selected, so that a click shows
// fresh values; or by moving the selection with the keyboard. Rewriting row
// texts is no pick. Its focus shows on the row that has it, selected or
// not, and a screen reader hears that row when the list takes the focus.
// A row once selected stays so until another is.
class ListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

    std::function<void()> onClick;

    // The selected row, or -1 while none is.
    int selectedRow() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void click();
    void tellFocusedRow();
    void outlineFocusedRow();

    bool pressing_ = false;
    bool selectionChangedByPress_ = false;
};
