#include <functional>

#include <QAccessible>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include "fake_main.h"
#include "panel/form2.h"

namespace {

// Screen readers ask a text box for the word, sentence or line around, before
// and after an offset, the end of the text included (-1 names the end, -2
// the caret). Every such query returns, whatever the text; a query that
// never returns fails through the test's timeout.
TEST(TextQueries, TheIntervalBoxAnswersAtEveryOffsetTheEndIncluded)
{
    FakeMain main;
    Form2 panel(nullptr, main, TimerMode::Manual);
    main.panel = &panel;
    QLineEdit* box = panel.controls().Text1;
    box->setEnabled(true);
    const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    const QString texts[] = {"1000", "", "12 34 ", "a. b.", "５００", " 1e3", "x"};
    for (const QString& text : texts) {
        box->setText(text);
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(box)->textInterface();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->characterCount(), text.size());
        for (int offset = -2; offset <= text.size() + 1; ++offset) {
            for (QAccessible::TextBoundaryType boundary : boundaries) {
                int start = 0;
                int end = 0;
                t->textAtOffset(offset, boundary, &start, &end);
                t->textBeforeOffset(offset, boundary, &start, &end);
                t->textAfterOffset(offset, boundary, &start, &end);
            }
        }
    }
}

struct EndCase {
    const char* text;
    QAccessible::TextBoundaryType boundary;
    const char* expected;
    int start;
    int end;
};

// At the end of the text the word or sentence read is the last one, as Qt
// itself answers where its query returns (a text ending in a space).
TEST(TextQueries, AtTheEndTheLastWordOrSentenceIsRead)
{
    FakeMain main;
    Form2 panel(nullptr, main, TimerMode::Manual);
    QLineEdit* box = panel.controls().Text1;
    const EndCase cases[] = {
        {"1000", QAccessible::WordBoundary, "1000", 0, 4},
        {"1000", QAccessible::SentenceBoundary, "1000", 0, 4},
        {"A. B.", QAccessible::SentenceBoundary, "B.", 3, 5},
        {"12 34 ", QAccessible::WordBoundary, " ", 5, 6},
        {"1000", QAccessible::CharBoundary, "", -1, -1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.text);
        box->setText(QString::fromUtf8(c.text));
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(box)->textInterface();
        for (int offset : {static_cast<int>(box->text().size()), -1}) {
            int start = 0;
            int end = 0;
            EXPECT_EQ(t->textAtOffset(offset, c.boundary, &start, &end).toStdString(), c.expected);
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        }
    }
}

struct EditCase {
    const char* name;
    std::function<void(QAccessibleInterface&)> edit;
    const char* expected;
};

// A screen reader may edit the box itself, as it can any text box Qt makes,
// but only while the box takes typing.
TEST(TextQueries, AScreenReaderEditsTheIntervalBoxWhileItIsEnabled)
{
    FakeMain main;
    Form2 panel(nullptr, main, TimerMode::Manual);
    QLineEdit* box = panel.controls().Text1;
    const EditCase cases[] = {
        {"the value set", [](QAccessibleInterface& a) { a.setText(QAccessible::Value, "500"); },
         "500"},
        {"inserted", [](QAccessibleInterface& a) { a.editableTextInterface()->insertText(0, "2"); },
         "21000"},
        {"deleted", [](QAccessibleInterface& a) { a.editableTextInterface()->deleteText(1, 4); },
         "1"},
        {"replaced",
         [](QAccessibleInterface& a) { a.editableTextInterface()->replaceText(0, 4, "750"); },
         "750"},
        {"offsets past the end",
         [](QAccessibleInterface& a) { a.editableTextInterface()->replaceText(2, 99, "5"); },
         "105"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(a->editableTextInterface(), nullptr);
        box->setText("1000");
        box->setEnabled(true);
        c.edit(*a);
        EXPECT_EQ(box->text(), c.expected);

        box->setText("1000");
        box->setEnabled(false);
        c.edit(*a);
        EXPECT_EQ(box->text(), "1000") << "while the box is disabled";
    }
}

}  // namespace
