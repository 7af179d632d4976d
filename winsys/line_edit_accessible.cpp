#include "line_edit_accessible.h"

#include <QLineEdit>

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit& LineEditAccessible::edit() const
{
    return *static_cast<QLineEdit*>(widget());
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit().isReadOnly();
    s.readOnly = edit().isReadOnly();
    s.selectable = true;
    s.selectableText = true;
    return s;
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit().text();
    return QAccessibleWidget::text(t);
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int LineEditAccessible::resolved(int offset) const
{
    if (offset == -2)
        return cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit().hasSelectedText())
        return;
    *startOffset = edit().selectionStart();
    *endOffset = edit().selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return edit().hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit().deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit().setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return edit().cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit().setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return edit().text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundaryType,
                                                      startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundaryType,
                                                     startOffset, endOffset);
}

// Qt itself answers a word query at the end of a text that ends in a space
// with that last space: the end reads as its last character. Here that holds
// for every text, and for sentences too.
QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    int at = resolved(offset);
    int count = characterCount();
    bool wordOrSentence = boundaryType == QAccessible::WordBoundary ||
                          boundaryType == QAccessible::SentenceBoundary;
    if (wordOrSentence && count > 0 && at >= count)
        at = count - 1;
    return QAccessibleTextInterface::textAtOffset(at, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(edit().text().size());
}

// Where each character lies is the line edit's own secret; the box itself
// is the nearest place a screen reader can be given.
QRect LineEditAccessible::characterRect(int) const
{
    return rect();
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit().cursorPositionAt(edit().mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int, int endIndex)
{
    edit().setCursorPosition(endIndex);
}

QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
