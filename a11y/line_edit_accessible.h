#pragma once

#include <optional>

#include <QAccessibleWidget>

class QLineEdit;

// A one-line text box as a screen reader reads it. Qt's own interface for
// it never returns from some word or sentence queries (at the end of the
// text, at a leading space: its boundary search loops there), and screen
// readers ask exactly that when the caret sits at the end. This one finds
// characters, words and sentences at and after an offset with searches that
// end, and leaves every other query to Qt. Being a class of its own, it
// also takes a screen reader's edits, as Qt's does: the whole value set, or
// text inserted, deleted or replaced, while the box is enabled and
// editable.
//
// Needed with every Qt from 6.4 on that the program has been built with:
// Qt 6.11 no longer loops there, but answers with no word at the end. The
// test qt_line_edit_still_falls_short asks Qt's own interface and fails on
// the first Qt that answers as this one does: from that Qt on, this class
// and its line in the accessible factory go, with a version check while
// older Qts are still built for.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit& edit() const;
    bool takesEdits() const;
    // The text with [start, end) replaced, offsets clamped to it; as typing
    // does, the box then keeps what fits its length.
    void replaceWithin(int startOffset, int endOffset, const QString& text);
    // Screen readers name the caret -2 and the end -1.
    int resolved(int offset) const;
};
