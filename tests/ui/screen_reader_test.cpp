#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "a11y/outcome_notice.h"
#include "fake_main.h"
#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"
#include "question_answerer.h"
#include "sent_events.h"
#include "winsys/yes_no_question.h"

namespace {

// Qt 6.4 sends accessibility events to no one while no screen reader
// listens, as on a headless platform; where they are all a test can see, it
// runs on a later Qt only. The walk through the real program hears them on
// every Qt.
constexpr const char* kNoEvents = "this Qt sends no accessibility events here";

class ScreenReader : public ::testing::Test {
protected:
    ScreenReader()
    {
        main.panel = &panel;
        for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
            panel.controls().List1->addItem("0");
        main.place(1, 5, 3000, 3000, 0.5, -0.25);
        main.place(2, 100, 4000, 3000, 0, 0);
        panel.controls().List1->item(0)->setSelected(true);
        panel.Timer1_Timer();
    }

    static QAccessibleInterface* of(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }

    static std::string name(QObject* object)
    {
        return of(object)->text(QAccessible::Name).toStdString();
    }

    static std::string description(QObject* object)
    {
        return of(object)->text(QAccessible::Description).toStdString();
    }

    double dialValue() { return of(dial())->valueInterface()->currentValue().toDouble(); }

    VelocityDial* dial() { return panel.controls().Picture2; }

    FakeMain main;
    Form2 panel{nullptr, main, TimerMode::Manual};
};

TEST_F(ScreenReader, TheWindowsAreAWindowAndADialogNamedByTheirTitles)
{
    Form1 window(TimerMode::Manual);
    EXPECT_EQ(of(&window)->role(), QAccessible::Window);
    EXPECT_EQ(of(&window)->text(QAccessible::Name), "Veltrisa");
    EXPECT_EQ(of(&window.panel())->role(), QAccessible::Dialog);
    EXPECT_EQ(of(&window.panel())->text(QAccessible::Name), "Veltrisa設定");
}

TEST_F(ScreenReader, TheDialIsADialHoldingTheSelectedVelocityAndTheRange)
{
    QAccessibleInterface* d = of(dial());
    EXPECT_EQ(d->role(), QAccessible::Dial);
    EXPECT_EQ(name(dial()), "速度ダイヤル、速度 x 0.5 y -0.25、範囲 1");
    EXPECT_EQ(description(dial()).rfind("矢印キー", 0), 0u) << description(dial());
    ASSERT_NE(d->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(dialValue(), 100 * std::hypot(0.5, -0.25));
    EXPECT_EQ(d->valueInterface()->maximumValue().toInt(), 100);
}

// Each arrow moves the aim a pixel: 15 twips of a 1575-twip disc whose rim
// is the range, so 2 * 15 / 1575 twips per tick at range 1.
TEST_F(ScreenReader, AnArrowKeyChangesTheValueToTheAimAndSaysSo)
{
    double before = dialValue();
    QTest::keyClick(dial(), Qt::Key_Right);
    double vx = 0.5 + 2.0 * 15 / 1575;
    EXPECT_NEAR(dialValue(), 100 * std::hypot(vx, -0.25), 1e-7);
    EXPECT_NE(dialValue(), before);
    EXPECT_EQ(name(dial()), "速度ダイヤル、狙い x 0.519 y -0.25、範囲 1");
}

TEST_F(ScreenReader, SpaceAppliesTheAimAndTheNewVelocityIsHeard)
{
    QTest::keyClick(dial(), Qt::Key_Down);
    QTest::keyClick(dial(), Qt::Key_Space);
    EXPECT_EQ(name(dial()), "速度ダイヤル、速度 x 0.5 y -0.231、範囲 1");
    EXPECT_EQ(name(panel.controls().notice), "速度 x 0.5 y -0.231、範囲 1");
    EXPECT_NEAR(dialValue(), 100 * std::hypot(main.table.vx[1], main.table.vy[1]), 1e-10);
}

struct OutcomeCase {
    const char* name;
    QPushButton* (*button)(const Form2::Controls&);
    const char* outcome;
};

class Outcomes : public ScreenReader, public ::testing::WithParamInterface<OutcomeCase> {};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// The focus stays on the button pressed; the outcome is announced once, and
// the notice stays hidden, so that no screen reader also speaks it showing.
TEST_P(Outcomes, TheButtonPressedHasItsOutcomeAnnouncedOnce)
{
    panel.open();
    OutcomeNotice* notice = panel.controls().notice;
    SentEvents sent;
    GetParam().button(panel.controls())->click();
    std::vector<SentEvents::Event> told = sent.of(QAccessible::Announcement);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].message.toStdString(), GetParam().outcome);
    EXPECT_EQ(told[0].object, notice);
    EXPECT_FALSE(notice->isVisible());
    for (const SentEvents::Event& shown : sent.of(QAccessible::ObjectShow))
        EXPECT_NE(shown.object, notice);
    EXPECT_EQ(of(notice)->role(), QAccessible::Notification);
    EXPECT_EQ(name(notice), GetParam().outcome);
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
}

#else

// The focus stays on the button pressed; a notification, spoken as it
// shows, tells the outcome.
TEST_P(Outcomes, TheButtonPressedHasItsOutcomeShownAsANotification)
{
    panel.open();
    GetParam().button(panel.controls())->click();
    OutcomeNotice* notice = panel.controls().notice;
    EXPECT_EQ(of(notice)->role(), QAccessible::Notification);
    EXPECT_EQ(name(notice), GetParam().outcome);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
}

#endif

INSTANTIATE_TEST_SUITE_P(
    EditingButtons, Outcomes,
    ::testing::Values(
        OutcomeCase{"Heavier", [](const Form2::Controls& c) { return c.Command2; }, "質量 6"},
        OutcomeCase{"Lighter", [](const Form2::Controls& c) { return c.Command3; }, "質量 4"},
        // The stand-in main window leaves the rows as they were: "0".
        OutcomeCase{"Sort", [](const Form2::Controls& c) { return c.Command6; },
                    "質量の重い順に並べ替えました。選択中はスロット 1、空き"},
        OutcomeCase{"Range", [](const Form2::Controls& c) { return c.Command4[1]; }, "範囲 10"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenReader, TheCircularOrbitButtonTellsTheNewVelocity)
{
    panel.controls().Command5->click();
    std::string told = name(panel.controls().notice);
    EXPECT_EQ(told, of(dial())->text(QAccessible::Value).toStdString());
    EXPECT_EQ(told.rfind("速度 x ", 0), 0u) << told;
    EXPECT_NE(told.find("、範囲 1"), std::string::npos) << told;
}

// What changes the dial's reading without a touch of the dial tells a
// screen reader that its value changed.
TEST_F(ScreenReader, ARangeButtonAndTheCircularOrbitTellTheDialsNewValue)
{
    const std::pair<const char*, QPushButton*> presses[] = {
        {"a range button", panel.controls().Command4[1]},
        {"the circular orbit", panel.controls().Command5},
    };
    for (const auto& [name, button] : presses) {
        SCOPED_TRACE(name);
        SentEvents sent;
        if (!sent.seeAbout(dial()))
            GTEST_SKIP() << kNoEvents;
        button->click();
        std::vector<SentEvents::Event> valued = sent.of(QAccessible::ValueChanged);
        EXPECT_TRUE(std::any_of(valued.begin(), valued.end(),
                                [this](const SentEvents::Event& e) { return e.object == dial(); }));
    }
}

// The button of the range in force is disabled and Tab passes it by, so the
// other range buttons and the dial say which range is in force.
TEST_F(ScreenReader, ASpeedBeyondTheRimIsTheDialsMaximum)
{
    main.table.vx[1] = 3;
    main.table.vy[1] = 4;
    panel.List1_Click();
    EXPECT_DOUBLE_EQ(dialValue(), 500);
    EXPECT_DOUBLE_EQ(of(dial())->valueInterface()->maximumValue().toDouble(), 500);
}

TEST_F(ScreenReader, TheRangeInForceCanBeFoundOnEveryRangeButtonAndTheDial)
{
    panel.controls().Command4[1]->click();
    for (QPushButton* b : panel.controls().Command4)
        EXPECT_EQ(description(b), "速度ダイヤルの範囲、今は 10") << b->text().toStdString();
    EXPECT_EQ(of(dial())->valueInterface()->maximumValue().toInt(), 1000);
    EXPECT_NE(name(dial()).find("、範囲 10"), std::string::npos) << name(dial());
}

// A screen reader may speak a value of 1 or more as a whole number: every
// step of the aim must still change that number, at every range.
class DialSteps : public ScreenReader, public ::testing::WithParamInterface<short> {};

TEST_P(DialSteps, EveryArrowStepChangesTheValueAsAWholeNumber)
{
    panel.Command4_Click(GetParam());
    main.table.vx[1] = 0;
    main.table.vy[1] = 0;
    panel.List1_Click();
    long before = std::lround(dialValue());
    for (int step = 1; step <= 20; ++step) {
        QTest::keyClick(dial(), Qt::Key_Right);
        long now = std::lround(dialValue());
        EXPECT_NE(now, before) << "step " << step;
        before = now;
    }
    EXPECT_NEAR(dialValue(), 100 * dial()->speed(), 1e-9) << "hundredths of a twip per tick";
}

INSTANTIATE_TEST_SUITE_P(Ranges, DialSteps, ::testing::Values(0, 1, 2));

struct ReadingCase {
    const char* name;
    double vx, vy;
    const char* heard;
};

void PrintTo(const ReadingCase& c, std::ostream* out)
{
    *out << c.name;
}

class DialReadings : public ScreenReader, public ::testing::WithParamInterface<ReadingCase> {};

// What a correction leaves of a zero is heard as 0 and a large speed in
// full, never in powers of ten.
TEST_P(DialReadings, AVelocityIsHeardInPlainDecimals)
{
    main.table.vx[1] = GetParam().vx;
    main.table.vy[1] = GetParam().vy;
    panel.List1_Click();
    EXPECT_EQ(name(dial()), std::string("速度ダイヤル、") + GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Velocities, DialReadings,
                         ::testing::Values(ReadingCase{"ALeftoverOfAZero", 1.81285e-08, -10.1,
                                                       "速度 x 0 y -10.1、範囲 1"},
                                           ReadingCase{"ANegativeLeftover", -10.1, -3.62569e-08,
                                                       "速度 x -10.1 y 0、範囲 1"},
                                           ReadingCase{"ALargeSpeed", 1234.5, 0,
                                                       "速度 x 1234.5 y 0、範囲 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the times a widget shows, which is when a screen reader hears a
// notification.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

// Once heard, an outcome is not heard again when the panel shows again:
// the notice does not show, and nothing is announced.
TEST_F(ScreenReader, ShowingThePanelAgainTellsNoOutcome)
{
    OutcomeNotice* notice = panel.controls().notice;
    panel.open();
    panel.controls().Command4[1]->click();
    panel.Command1_Click();
    ShowCounter counter(notice);
    SentEvents sent;
    panel.open();
    EXPECT_EQ(counter.shown, 0);
    for (const SentEvents::Event& e : sent.all()) {
        EXPECT_FALSE(e.object == notice && e.type == QAccessible::ObjectShow);
        EXPECT_TRUE(e.message.isEmpty()) << e.message.toStdString();
    }
}

// "閉じる" says the interval it applies, but only when it is a new one.
TEST_F(ScreenReader, ClosingWithANewIntervalTellsItAndWithTheSameOneNothing)
{
    panel.open();
    panel.controls().Text1->setText("1000");
    panel.Command1_Click();
    EXPECT_EQ(name(panel.controls().notice), "");

    panel.open();
    panel.controls().Text1->setText("５００");
    panel.Command1_Click();
    EXPECT_EQ(main.recentringInterval(), 500);
    EXPECT_EQ(name(panel.controls().notice), "重心更新 500 msec毎");
}

TEST_F(ScreenReader, TheIntervalBoxSaysItsUnit)
{
    EXPECT_EQ(name(panel.controls().Text1), "重心更新");
    EXPECT_EQ(description(panel.controls().Text1), "msec毎");
}

// Each caption is named with the numbers shown under it, whatever they are.
TEST_F(ScreenReader, TheReadOutsAreNamedWithTheNumbersShownUnderThem)
{
    const Form2::Controls& c = panel.controls();
    EXPECT_EQ(name(c.Label3), "位置 x 3000 y 3000");
    EXPECT_EQ(name(c.Label6), "速度 x 0.5 y -0.25");

    main.place(1, 5, 3100.7, 2999.2, -0.013, 2);
    panel.Timer1_Timer();
    QString shown = QStringLiteral("位置 x %1 y %2").arg(c.itix->text(), c.itiy->text());
    EXPECT_EQ(name(c.Label3), shown.toStdString());
    EXPECT_EQ(name(c.Label3), "位置 x 3100 y 2999");
    EXPECT_EQ(name(c.Label6), "速度 x -0.02 y 2");
}

TEST_F(ScreenReader, TheSelectedRowTellsThePositionAndVelocityShown)
{
    QAccessibleInterface* list = of(panel.controls().List1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Description),
              "位置 x 3000 y 3000、速度 x 0.5 y -0.25");
    EXPECT_EQ(list->child(1)->text(QAccessible::Description), "");

    panel.controls().List1->item(1)->setSelected(true);
    EXPECT_EQ(list->child(1)->text(QAccessible::Description), "位置 x 4000 y 3000、速度 x 0 y 0");
    EXPECT_EQ(list->child(0)->text(QAccessible::Description), "");
}

struct RowCase {
    int row;
    const char* name;
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// One of the object attributes a screen reader reads; empty where there is
// no such attribute.
QString ariaAttribute(QAccessibleInterface* item, const char* name)
{
    using Attributes = QHash<QString, QString>;
    QAccessibleAttributesInterface* attributes = item->attributesInterface();
    if (!attributes)
        return {};
    QVariant custom = attributes->attributeValue(QAccessible::Attribute::Custom);
    return custom.value<Attributes>().value(QString::fromUtf8(name));
}

#endif

// All 50 rows are the list's, each saying its slot and mass, or that the
// slot is empty; a screen reader that counts only the rows in sight is
// told the place of each among all.
TEST_F(ScreenReader, EveryRowSaysItsSlotAndItsMassOrThatItIsEmpty)
{
    panel.relist_masses(main.table.m);
    QAccessibleInterface* list = of(panel.controls().List1);
    ASSERT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 50);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(ariaAttribute(list, "setsize"), "50");
#endif
    const RowCase rows[] = {{0, "スロット 1、質量 5"},
                            {1, "スロット 2、質量 100"},
                            {2, "スロット 3、空き"},
                            {49, "スロット 50、空き"}};
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.row);
        QAccessibleInterface* row = list->child(r.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        EXPECT_EQ(row->text(QAccessible::Name).toStdString(), r.name);
        EXPECT_EQ(row->parent(), list);
        EXPECT_EQ(list->indexOfChild(row), r.row);
        EXPECT_EQ(row->state().selected, r.row == 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(ariaAttribute(row, "posinset"), QString::number(r.row + 1));
        EXPECT_EQ(ariaAttribute(row, "setsize"), "50");
#endif
    }
    EXPECT_EQ(list->child(50), nullptr);
}

TEST_F(ScreenReader, ARowWhoseMassChangesIsRenamedForTheScreenReader)
{
    panel.relist_masses(main.table.m);
    main.table.m[3] = 7;
    SentEvents sent;
    if (!sent.seeAbout(panel.controls().List1))
        GTEST_SKIP() << kNoEvents;
    // A screen reader that hears of the rows has met the list: from Qt 6.11
    // on, telling of an object no longer makes its interface.
    ASSERT_NE(of(panel.controls().List1), nullptr);
    panel.relist_masses(main.table.m);
    std::vector<SentEvents::Event> renamed = sent.of(QAccessible::NameChanged);
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].object, panel.controls().List1);
    EXPECT_EQ(renamed[0].child, 2);
    EXPECT_EQ(of(panel.controls().List1)->child(2)->text(QAccessible::Name), "スロット 3、質量 7");
}

// The current row is the focused one only while the list has the focus, as
// Qt's own rows are: elsewhere a screen reader would hear two focused things.
TEST_F(ScreenReader, TheCurrentRowIsFocusedOnlyWhileTheListHasTheFocus)
{
    panel.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    MassList* list = panel.controls().List1;
    list->setCurrentRow(1);
    panel.controls().Command1->setFocus();
    ASSERT_FALSE(list->hasFocus());
    EXPECT_FALSE(of(list)->child(1)->state().focused);
    EXPECT_EQ(of(list)->focusChild(), nullptr);

    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(of(list)->child(1)->state().focused);
    EXPECT_FALSE(of(list)->child(0)->state().focused) << "only the current row";
}

// Qt tells only of the list taking the focus; the row that has it follows.
TEST_F(ScreenReader, TheRowWithTheFocusIsToldAfterTheListTakesTheFocus)
{
    panel.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    MassList* list = panel.controls().List1;
    list->setCurrentRow(1);
    panel.controls().Command1->setFocus();
    SentEvents sent;
    if (!sent.seeAbout(list))
        GTEST_SKIP() << kNoEvents;
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    std::vector<SentEvents::Event> focus = sent.of(QAccessible::Focus);
    ASSERT_GE(focus.size(), 2u);
    EXPECT_EQ(focus.back().object, list);
    EXPECT_EQ(focus.back().child, 1);
    EXPECT_TRUE(std::any_of(focus.begin(), focus.end() - 1, [list](const SentEvents::Event& e) {
        return e.object == list && e.child == -1;
    }));
    EXPECT_TRUE(of(list)->child(1)->state().focused);
}

// The question is heard whole: it names the alert, and it lies in the
// alert as a label.
TEST(DeleteQuestionSpeech, TheAlertIsNamedByItsQuestionAndHoldsItAsALabel)
{
    const QString prompt = QStringLiteral("この質量を消去します。よろしいですか？");
    QAccessible::Role role = QAccessible::NoRole;
    QString named;
    QString title;
    bool asLabel = false;
    QuestionAnswerer answerer([&](QMessageBox& box) {
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        role = alert->role();
        named = alert->text(QAccessible::Name);
        title = box.windowTitle();
        for (int i = 0; i < alert->childCount(); ++i) {
            QAccessibleInterface* child = alert->child(i);
            if (child->role() == QAccessible::StaticText &&
                child->text(QAccessible::Name) == prompt)
                asLabel = true;
        }
        QTest::keyClick(&box, Qt::Key_Escape);
    });

    EXPECT_FALSE(askYesNo(nullptr, prompt));
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(named, prompt);
    EXPECT_EQ(title, QApplication::applicationName()) << "the title stays the program's";
    EXPECT_TRUE(asLabel);
}

}  // namespace
