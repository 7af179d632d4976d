#include "a11y/line_edit_accessible.h"

#include <algorithm>
#include <tuple>

#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

// Qt's own search runs on while the finder answers -1 for "no boundary
// further on", which it does at the end of the text and after a leading
// space; these bounded walks stop there.
std::optional<QTextBoundaryFinder::BoundaryType> finderType(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return std::nullopt;
    }
}

bool startsOrEndsItem(const QTextBoundaryFinder& finder)
{
    return finder.boundaryReasons() &
           (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// The piece of the text round the character at the given offset, from the
// boundary at or before it that starts or ends an item to the next one.
std::pair<int, int> segmentAt(QTextBoundaryFinder::BoundaryType type, const QString& text,
                              int offset)
{
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    int start = offset;
    while (start > 0 && !(finder.isAtBoundary() && startsOrEndsItem(finder)))
        start = static_cast<int>(std::max<qsizetype>(finder.toPreviousBoundary(), 0));
    finder.setPosition(offset);
    int end = offset;
    do {
        qsizetype next = finder.toNextBoundary();
        end = static_cast<int>(next < 0 ? text.size() : next);
    } while (end < text.size() && !startsOrEndsItem(finder));
    return {start, end};
}

}  // namespace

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

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (takesEdits())
        edit().setText(text);
}

bool LineEditAccessible::takesEdits() const
{
    return edit().isEnabled() && !edit().isReadOnly();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceWithin(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    replaceWithin(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    replaceWithin(startOffset, endOffset, text);
}

void LineEditAccessible::replaceWithin(int startOffset, int endOffset, const QString& text)
{
    if (!takesEdits())
        return;
    QString value = edit().text();
    int start = std::clamp(startOffset, 0, static_cast<int>(value.size()));
    int end = std::clamp(endOffset, start, static_cast<int>(value.size()));
    edit().setText(value.replace(start, end - start, text));
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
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
    return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    std::optional<QTextBoundaryFinder::BoundaryType> type = finderType(boundaryType);
    if (!type)
        return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundaryType,
                                                         startOffset, endOffset);
    *startOffset = *endOffset = -1;
    int at = resolved(offset);
    QString all = edit().text();
    if (at < 0 || at >= all.size())
        return {};
    auto [start, end] = segmentAt(*type, all, at);
    if (end >= all.size())
        return {};
    std::tie(*startOffset, *endOffset) = segmentAt(*type, all, end);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

// At the end of the text the word or sentence read is the one that ends
// it, as Qt itself answers there for a text that ends in a space.
QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    std::optional<QTextBoundaryFinder::BoundaryType> type = finderType(boundaryType);
    if (!type)
        return QAccessibleTextInterface::textAtOffset(resolved(offset), boundaryType, startOffset,
                                                      endOffset);
    *startOffset = *endOffset = -1;
    int at = resolved(offset);
    QString all = edit().text();
    if (at == all.size() && boundaryType != QAccessible::CharBoundary)
        at = all.size() - 1;
    if (at < 0 || at >= all.size())
        return {};
    std::tie(*startOffset, *endOffset) = segmentAt(*type, all, at);
    return all.mid(*startOffset, *endOffset - *startOffset);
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
