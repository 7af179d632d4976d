#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "a11y/outcome_notice.h"
#include "fake_main.h"
#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"

namespace {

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

    double dialValue() const { return of(dial())->valueInterface()->currentValue().toDouble(); }

    VelocityDial* dial() const { return panel.controls().Picture2; }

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
    EXPECT_DOUBLE_EQ(dialValue(), std::hypot(0.5, -0.25));
    EXPECT_EQ(d->valueInterface()->maximumValue().toInt(), 1);
}

// Each arrow moves the aim a pixel: 15 twips of a 1575-twip disc whose rim
// is the range, so 2 * 15 / 1575 twips per tick at range 1.
TEST_F(ScreenReader, AnArrowKeyChangesTheValueToTheAimAndSaysSo)
{
    double before = dialValue();
    QTest::keyClick(dial(), Qt::Key_Right);
    double vx = 0.5 + 2.0 * 15 / 1575;
    EXPECT_NEAR(dialValue(), std::hypot(vx, -0.25), 1e-9);
    EXPECT_NE(dialValue(), before);
    EXPECT_EQ(name(dial()), "速度ダイヤル、狙い x 0.519 y -0.25、範囲 1");
}

TEST_F(ScreenReader, SpaceAppliesTheAimAndTheNewVelocityIsHeard)
{
    QTest::keyClick(dial(), Qt::Key_Down);
    QTest::keyClick(dial(), Qt::Key_Space);
    EXPECT_EQ(name(dial()), "速度ダイヤル、速度 x 0.5 y -0.231、範囲 1");
    EXPECT_EQ(name(panel.controls().notice), "速度 x 0.5 y -0.231、範囲 1");
    EXPECT_NEAR(dialValue(), std::hypot(main.table.vx[1], main.table.vy[1]), 1e-12);
}

struct OutcomeCase {
    const char* name;
    QPushButton* (*button)(const Form2::Controls&);
    const char* outcome;
};

class Outcomes : public ScreenReader, public ::testing::WithParamInterface<OutcomeCase> {};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// The accessibility events sent while one lives, taken before they reach
// the platform. Qt takes a plain function, hence the one recorder at a time.
class SentEvents {
public:
    struct Event {
        QAccessible::Event type;
        QObject* object;
        QString message;  // of an announcement
    };

    SentEvents() : previous_(QAccessible::installUpdateHandler(&record)) { current_ = this; }
    ~SentEvents()
    {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    SentEvents(const SentEvents&) = delete;
    SentEvents& operator=(const SentEvents&) = delete;

    std::vector<Event> of(QAccessible::Event type) const
    {
        std::vector<Event> found;
        std::copy_if(sent_.begin(), sent_.end(), std::back_inserter(found),
                     [type](const Event& e) { return e.type == type; });
        return found;
    }

private:
    static void record(QAccessibleEvent* event)
    {
        QString message;
        if (event->type() == QAccessible::Announcement)
            message = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        current_->sent_.push_back({event->type(), event->object(), message});
    }

    static inline SentEvents* current_ = nullptr;
    QAccessible::UpdateHandler previous_;
    std::vector<Event> sent_;
};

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
        OutcomeCase{"Sort", [](const Form2::Controls& c) { return c.Command6; },
                    "質量の重い順に並べ替えました"},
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

// The button of the range in force is disabled and Tab passes it by, so the
// other range buttons and the dial say which range is in force.
TEST_F(ScreenReader, ASpeedBeyondTheRimIsTheDialsMaximum)
{
    main.table.vx[1] = 3;
    main.table.vy[1] = 4;
    panel.List1_Click();
    EXPECT_DOUBLE_EQ(dialValue(), 5);
    EXPECT_DOUBLE_EQ(of(dial())->valueInterface()->maximumValue().toDouble(), 5);
}

TEST_F(ScreenReader, TheRangeInForceCanBeFoundOnEveryRangeButtonAndTheDial)
{
    panel.controls().Command4[1]->click();
    for (QPushButton* b : panel.controls().Command4)
        EXPECT_EQ(description(b), "速度ダイヤルの範囲、今は 10") << b->text().toStdString();
    EXPECT_EQ(of(dial())->valueInterface()->maximumValue().toInt(), 10);
    EXPECT_NE(name(dial()).find("、範囲 10"), std::string::npos) << name(dial());
}

}  // namespace
