#include "winpolicy/paced_timers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "fake_player.h"
#include "golden_table.h"
#include "mainwin/form1.h"
#include "panel/form2.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A clock the test moves by hand.
struct FakeClock {
    UiTime now = UiTime(1000ms);
    UiClock clock()
    {
        return [this] { return now; };
    }
};

// Offscreen windows are exposed while shown; the expose events arrive with
// the next round of the event loop.
void showAndSettle(QWidget& w)
{
    w.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.windowHandle() && w.windowHandle()->isExposed());
}

void hideAndSettle(QWidget& w)
{
    w.hide();
    QCoreApplication::processEvents();
}

// Three manual timers standing for the tick, the recentring and the panel's
// refresh, each writing down the fake moment it ran at.
class HeldTimers : public ::testing::Test {
protected:
    std::function<void()> noting(const char* name)
    {
        return [this, name] { runs.emplace_back(name); };
    }

    FakeClock clock;
    std::vector<std::string> runs;
    UiTimer tick{10, Qt::PreciseTimer, TimerMode::Manual, noting("tick")};
    UiTimer recentring{30, Qt::PreciseTimer, TimerMode::Manual, noting("recentre")};
    UiTimer refresh{25, Qt::CoarseTimer, TimerMode::Manual, noting("refresh")};
    QWidget window;
};

TEST_F(HeldTimers, AsleepTheyRunInTheOrderTheyWereDueEachOnItsTurn)
{
    tick.setEnabled(true);
    recentring.setEnabled(true);
    refresh.setEnabled(true);
    PacedTimers sleep({&tick, &recentring, &refresh}, clock.clock(), TimerMode::Manual);
    showAndSettle(window);
    EXPECT_FALSE(sleep.isAsleep());
    hideAndSettle(window);
    ASSERT_TRUE(sleep.isAsleep());

    clock.now += milliseconds(60);
    sleep.catchUp();

    // Due at 10, 20, 25, 30, 30, 40, 50, 50, 60, 60 ms: of two due at once,
    // the one listed first runs first.
    std::vector<std::string> expected{"tick", "tick", "refresh", "tick", "recentre",
                                      "tick", "tick", "refresh", "tick", "recentre"};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(tick.heldTimeouts(), 6);
    sleep.catchUp();
    EXPECT_EQ(runs.size(), expected.size()) << "nothing runs twice";
}

TEST_F(HeldTimers, ACountdownStartedByATimeoutStartsAtTheMomentThatTimeoutWasDue)
{
    int ticks = 0;
    UiTimer switching{10, Qt::PreciseTimer, TimerMode::Manual, [&] {
                          // The third tick switches recentring on, as a ticked
                          // box does at the next tick.
                          if (++ticks == 3)
                              recentring.setEnabled(true);
                      }};
    switching.setEnabled(true);
    PacedTimers sleep({&switching, &recentring}, clock.clock(), TimerMode::Manual);
    showAndSettle(window);
    hideAndSettle(window);

    clock.now += milliseconds(59);
    sleep.catchUp();
    EXPECT_TRUE(runs.empty()) << "switched on at 30, due at 60";
    clock.now += milliseconds(1);
    sleep.catchUp();
    EXPECT_EQ(runs, std::vector<std::string>{"recentre"});
}

TEST_F(HeldTimers, WhileAnyWindowShowsNothingIsHeldAndShowingAgainGivesTheCountdownBack)
{
    QWidget other;
    tick.setEnabled(true);
    PacedTimers sleep({&tick}, clock.clock(), TimerMode::Manual);
    showAndSettle(window);
    showAndSettle(other);
    hideAndSettle(window);
    EXPECT_FALSE(sleep.isAsleep()) << "the other window still shows";
    EXPECT_FALSE(tick.isHeld());
    hideAndSettle(other);
    EXPECT_TRUE(sleep.isAsleep());
    EXPECT_TRUE(tick.isHeld());
    EXPECT_TRUE(sleep.wakeTimer().isEnabled());

    clock.now += milliseconds(25);
    showAndSettle(other);
    EXPECT_FALSE(sleep.isAsleep());
    EXPECT_FALSE(tick.isHeld());
    EXPECT_FALSE(sleep.wakeTimer().isEnabled());
    EXPECT_EQ(tick.heldTimeouts(), 2) << "caught up as the window showed";
}

TEST_F(HeldTimers, WithoutAClockNothingEverSleeps)
{
    tick.setEnabled(true);
    PacedTimers sleep({&tick}, {}, TimerMode::Manual);
    showAndSettle(window);
    hideAndSettle(window);
    EXPECT_FALSE(sleep.isAsleep());
    EXPECT_FALSE(tick.isHeld());
}

constexpr std::chrono::nanoseconds kFrame60Hz{16'666'667};

PacedTimers::FramePeriod frameOf(std::chrono::nanoseconds frame)
{
    return [frame] { return frame; };
}

// A process stopped or starved past the moment its pace meant to wake
// first runs all that the pace held back, and then goes on as a live timer
// woken that late does: the timeouts missed by more than an interval are
// dropped, the last one due runs, and the schedule keeps its phase.
TEST_F(HeldTimers, AWakeUpLaterThanPlannedDropsWhatALiveTimerWouldHaveMissed)
{
    struct Case {
        const char* name;
        bool shown;
        milliseconds late;
        long ticks;
    };
    // Shown, the second frame's wake-up is planned for the tick due at 30
    // ms, which it runs with the one at 20; asleep, the wake-up after two
    // seconds runs 200 ticks. Late by up to a tenth of a second, a wake-up
    // also runs every tick due since.
    const Case cases[] = {
        {"shown, on time", true, 0ms, 2},
        {"shown, late by a tick", true, 10ms, 3},
        {"shown, late by nine ticks", true, 90ms, 11},
        {"shown, late by 150 ms", true, 150ms, 3},
        {"shown, stopped for three seconds", true, 3000ms, 3},
        {"asleep, late by nine ticks", false, 90ms, 209},
        {"asleep, late by 150 ms", false, 150ms, 201},
        {"asleep, stopped for ten minutes", false, 600'000ms, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTimer ticking{10, Qt::PreciseTimer, TimerMode::Manual, [] {}};
        ticking.setEnabled(true);
        PacedTimers paced({&ticking}, clock.clock(), TimerMode::Manual,
                          frameOf(c.shown ? kFrame60Hz : 0ns));
        showAndSettle(window);
        UiTime planned;
        if (c.shown) {
            clock.now = *paced.nextFrameWake();
            paced.wakeForFrame();
            ASSERT_EQ(ticking.heldTimeouts(), 1);
            planned = *paced.nextFrameWake();
        } else {
            hideAndSettle(window);
            planned = clock.now + PacedTimers::kUnseenWake;
        }
        const long before = ticking.heldTimeouts();

        clock.now = planned + c.late;
        paced.catchUp();
        EXPECT_EQ(ticking.heldTimeouts() - before, c.ticks);
        clock.now += 10ms;
        paced.catchUp();
        EXPECT_EQ(ticking.heldTimeouts() - before, c.ticks + 1)
            << "the schedule goes on from there";
        hideAndSettle(window);
    }
}

// Wake-ups come a little late as a rule: the delay is rounded up to a
// millisecond, the event loop adds its own, and a loaded machine more.
// Late by up to a tenth of a second, nothing is dropped, not even by a
// timer of a millisecond, such as the shortest recentring interval.
TEST_F(HeldTimers, AWakeUpLateAsWakeUpsAreRunsEveryTimeoutDue)
{
    for (std::chrono::microseconds late : {500us, 2500us, 9000us, 25000us, 99000us}) {
        SCOPED_TRACE(late.count());
        int ticks = 0;
        int fast = 0;
        UiTimer ticking{10, Qt::PreciseTimer, TimerMode::Manual, [&] { ++ticks; }};
        UiTimer everyMs{1, Qt::PreciseTimer, TimerMode::Manual, [&] { ++fast; }};
        ticking.setEnabled(true);
        everyMs.setEnabled(true);
        PacedTimers paced({&ticking, &everyMs}, clock.clock(), TimerMode::Manual,
                          frameOf(kFrame60Hz));
        const UiTime shownAt = clock.now;
        showAndSettle(window);
        clock.now = *paced.nextFrameWake();
        paced.wakeForFrame();
        clock.now = *paced.nextFrameWake() + late;
        paced.wakeForFrame();

        const auto since = clock.now - shownAt;
        EXPECT_EQ(ticks, since / 10ms);
        EXPECT_EQ(fast, since / 1ms);
        hideAndSettle(window);
    }
}

// A batch that ran long: the hand-over's own paint shows what the batch
// drew, and the tick that came due meanwhile waits for the next wake-up.
TEST_F(HeldTimers, AHandOversPaintRunsNoTickThatCameDueDuringTheBatch)
{
    int ticks = 0;
    UiTimer ticking{10, Qt::PreciseTimer, TimerMode::Manual, [&] { ++ticks; }};
    ticking.setEnabled(true);
    PacedTimers paced({&ticking}, clock.clock(), TimerMode::Manual, frameOf(kFrame60Hz), [&] {
        clock.now += 25ms;
        QPaintEvent paint(QRect(0, 0, 1, 1));
        QCoreApplication::sendEvent(&window, &paint);
    });
    showAndSettle(window);
    ASSERT_EQ(paced.pace(), PacedTimers::Pace::ByFrame);
    ASSERT_TRUE(paced.nextFrameWake());
    const UiTime firstDue = *paced.nextFrameWake();
    clock.now = firstDue;
    paced.wakeForFrame();
    EXPECT_EQ(ticks, 1);
    const UiTime secondWake = *paced.nextFrameWake();
    clock.now = secondWake;
    paced.wakeForFrame();
    EXPECT_EQ(ticks, 1 + (secondWake - firstDue) / 10ms) << "the next wake-up runs them all";
}

// Shown on a 60 Hz screen: one wake-up a frame or less, each tick run at
// most a frame after it was due, 100 ticks a second all the same.
TEST_F(HeldTimers, ShownTheyWakeAtMostOnceAFrameAndNoTickRunsAFrameLate)
{
    std::vector<UiTime> tickRuns;
    UiTimer ticking{10, Qt::PreciseTimer, TimerMode::Manual,
                    [&] { tickRuns.push_back(clock.now); }};
    ticking.setEnabled(true);
    int handOvers = 0;
    PacedTimers paced({&ticking}, clock.clock(), TimerMode::Manual, frameOf(kFrame60Hz),
                      [&] { ++handOvers; });
    UiTime shownAt = clock.now;
    showAndSettle(window);
    ASSERT_EQ(paced.pace(), PacedTimers::Pace::ByFrame);
    EXPECT_TRUE(ticking.isHeld());
    EXPECT_FALSE(paced.wakeTimer().isEnabled()) << "the unseen wake-up";

    std::vector<UiTime> wakes;
    std::vector<std::size_t> ticksAtWake;
    for (int ms = 1; ms <= 1000; ++ms) {
        clock.now = shownAt + milliseconds(ms);
        ASSERT_TRUE(paced.nextFrameWake());
        if (*paced.nextFrameWake() > clock.now)
            continue;
        std::size_t before = tickRuns.size();
        paced.wakeForFrame();
        wakes.push_back(clock.now);
        ticksAtWake.push_back(tickRuns.size() - before);
    }
    ASSERT_FALSE(wakes.empty());
    EXPECT_EQ(wakes.front(), shownAt + 10ms) << "the first bodies show when they are due";
    EXPECT_EQ(ticksAtWake.front(), 1u);
    for (std::size_t k = 1; k < wakes.size(); ++k)
        EXPECT_GE(wakes[k] - wakes[k - 1], kFrame60Hz) << "wake-up " << k;
    for (std::size_t k = 0; k < tickRuns.size(); ++k)
        EXPECT_LE(tickRuns[k] - (shownAt + milliseconds(10 * (k + 1))), kFrame60Hz) << k;
    EXPECT_EQ(tickRuns.size(), 99u) << "the tick due at 1000 ms runs with the one after it";
    EXPECT_LE(wakes.size(), 60u);
    EXPECT_EQ(std::count(ticksAtWake.begin(), ticksAtWake.end(), 2u), 49) << "two ticks a wake-up";
    EXPECT_EQ(handOvers, static_cast<int>(wakes.size())) << "each wake-up hands its drawing over";
}

// Notes how many hand-overs had been made by the time the window's own
// handling meets an expose.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow& window, const int& handOvers) : handOvers_(handOvers)
    {
        window.installEventFilter(this);
    }
    std::vector<int> handOversAtExpose;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            handOversAtExpose.push_back(handOvers_);
        return false;
    }

private:
    const int& handOvers_;
};

// A window exposed again while it shows, as X exposes it after the expose
// Qt makes as it maps, shows its backing store as it stands: the tick due
// by then runs, and its drawing is handed over, before the expose goes on.
TEST_F(HeldTimers, AnExposeWhileShownCatchesUpAndHandsOverBeforeItGoesOn)
{
    tick.setEnabled(true);
    int handOvers = 0;
    PacedTimers paced({&tick}, clock.clock(), TimerMode::Manual, frameOf(kFrame60Hz),
                      [&] { ++handOvers; });
    showAndSettle(window);
    ASSERT_EQ(paced.pace(), PacedTimers::Pace::ByFrame);
    ExposeWatch watch(*window.windowHandle(), handOvers);
    const int before = handOvers;

    clock.now += 15ms;
    QExposeEvent expose(QRegion(window.rect()));
    QCoreApplication::sendEvent(window.windowHandle(), &expose);

    EXPECT_EQ(runs, (std::vector<std::string>{"tick"}));
    EXPECT_EQ(watch.handOversAtExpose, (std::vector<int>{before + 1}));
}

// Where a frame is no longer than a tick, or not known, a wake-up a frame
// would run one tick each: the timers run live, as they do without pacing.
TEST_F(HeldTimers, AFrameAsShortAsATickOrShorterLeavesOneTickAWakeUp)
{
    struct Case {
        const char* screen;
        std::chrono::nanoseconds frame;
        PacedTimers::Pace pace;
    };
    const Case cases[] = {
        {"144 Hz", std::chrono::nanoseconds(6'944'444), PacedTimers::Pace::Live},
        {"100 Hz", std::chrono::nanoseconds(10'000'000), PacedTimers::Pace::Live},
        {"not known", std::chrono::nanoseconds(0), PacedTimers::Pace::Live},
        {"60 Hz", kFrame60Hz, PacedTimers::Pace::ByFrame},
    };
    tick.setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        PacedTimers paced({&tick}, clock.clock(), TimerMode::Manual, frameOf(c.frame));
        showAndSettle(window);
        EXPECT_EQ(paced.pace(), c.pace);
        EXPECT_EQ(tick.isHeld(), c.pace != PacedTimers::Pace::Live);
        hideAndSettle(window);
        EXPECT_TRUE(paced.isAsleep()) << "unseen, it sleeps all the same";
        showAndSettle(window);
        EXPECT_EQ(paced.pace(), c.pace);
        hideAndSettle(window);
    }
}

// Kept awake (sound on), nothing is held while nothing shows; shown, the
// frame paces the timers as ever.
TEST_F(HeldTimers, KeptAwakeTheyRunLiveWhileNothingShows)
{
    tick.setEnabled(true);
    PacedTimers paced({&tick}, clock.clock(), TimerMode::Manual, frameOf(kFrame60Hz));
    showAndSettle(window);
    paced.keepAwake(true);
    EXPECT_EQ(paced.pace(), PacedTimers::Pace::ByFrame);
    hideAndSettle(window);
    EXPECT_EQ(paced.pace(), PacedTimers::Pace::Live);
    EXPECT_FALSE(tick.isHeld());
    EXPECT_FALSE(paced.wakeTimer().isEnabled());

    paced.keepAwake(false);
    EXPECT_TRUE(paced.isAsleep());
    EXPECT_TRUE(tick.isHeld());
    clock.now += milliseconds(35);
    paced.keepAwake(true);
    EXPECT_EQ(tick.heldTimeouts(), 3) << "caught up before running live again";
    EXPECT_FALSE(tick.isHeld());
}

// The main window's own timers, on live Qt timers: asleep, the only thing
// the program has scheduled is the wake-up, at most twice a second. On a
// screen whose frame is not known, shown, they run live.
TEST(SleepingMainWindow, NothingIsScheduledMoreOftenThanTwiceASecond)
{
    FakeClock clock;
    Form1 f(TimerMode::Live, {}, clock.clock(), [] { return std::chrono::nanoseconds(0); });
    showAndSettle(f);
    ASSERT_TRUE(f.Timer1().isRunning());
    hideAndSettle(f);

    ASSERT_TRUE(f.pacedTimers().isAsleep());
    EXPECT_FALSE(f.Timer1().isRunning());
    EXPECT_FALSE(f.Timer2().isRunning());
    EXPECT_FALSE(f.panel().refreshTimer().isRunning());
    EXPECT_TRUE(f.pacedTimers().wakeTimer().isRunning());
    EXPECT_GE(f.pacedTimers().wakeTimer().interval(), 500);

    showAndSettle(f);
    EXPECT_TRUE(f.Timer1().isRunning());
    EXPECT_FALSE(f.pacedTimers().wakeTimer().isRunning());
    EXPECT_EQ(f.Timer1().interval(), 10);
}

// What is heard must keep time while nothing shows: with the sound on the
// hidden window's tick runs live, and with it off again the window sleeps.
TEST(SleepingMainWindow, WithTheSoundOnTheTicksRunWhileNothingShows)
{
    FakeClock clock;
    FakePlayers players;
    Form1 f(TimerMode::Live, {}, clock.clock(), [] { return std::chrono::nanoseconds(0); });
    f.sound().setPlayerMaker(players.maker());
    showAndSettle(f);
    f.sound().toggle();
    hideAndSettle(f);

    EXPECT_FALSE(f.pacedTimers().isAsleep());
    EXPECT_TRUE(f.Timer1().isRunning());

    f.sound().toggle();
    EXPECT_TRUE(f.pacedTimers().isAsleep());
    EXPECT_FALSE(f.Timer1().isRunning());
}

// The core's golden run, made through the main window: its extra bodies are
// launched by drags and made heavier on the panel, recentring runs on the
// recentring timer, and ticks 100 to 299 (the launch, two recentrings) and
// 700 to 899 (two recentrings, a merge) run while the window is hidden, as
// the sleeping program's batches run them.
class GoldenScene : public ::testing::Test {
protected:
    explicit GoldenScene(PacedTimers::FramePeriod frame = {})
        : f(TimerMode::Manual, {}, clock.clock(), std::move(frame))
    {
    }

    void launch(double x, double y, double vx, double vy)
    {
        f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
        f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, x + 100 * vx, y + 100 * vy);
    }

    void makeMass(int slot, int mass)
    {
        f.panel().controls().List1->clearSelection();
        f.panel().controls().List1->item(slot - 1)->setSelected(true);
        f.panel().Timer1_Timer();
        for (int m = 1; m < mass; ++m)
            f.panel().Command2_Click();
    }

    void addBodies()
    {
        launch(1000, 1000, 0.5, 0.25);
        launch(1005, 1003, -1, 0);
        launch(6000, 2000, 1, 0);
        launch(6300, 2000, -1, 0.125);
        launch(7600, 4000, 2, 0);
        launch(3000, 6500, 0, -1.5);
        int masses[] = {30, 5, 7, 12, 3, 2};
        for (int k = 0; k < 6; ++k)
            makeMass(k + 3, masses[k]);
        f.panel().controls().List1->clearSelection();
    }

    FakeClock clock;
    Form1 f;
};

class HiddenStretches : public GoldenScene {
protected:
    // Ticks run by hand while shown; the recentring timer is manual then,
    // so the test runs it where its countdown would run out. The one due
    // before the first of them has run asleep already, or none was due.
    void tickShown(int from, int to)
    {
        for (int tick = from; tick <= to; ++tick) {
            if (tick % 100 == 0 && tick != from)
                f.Timer2_Timer();
            f.Timer1_Timer();
        }
    }

    // Hidden just after tick `last`: tick n is due (n - last) * 10 ms later,
    // the recentring every second.
    void hideAfter(int last)
    {
        hideAndSettle(f);
        ASSERT_TRUE(f.pacedTimers().isAsleep());
        hiddenAt = clock.now;
        lastShownTick = last;
    }

    // Moves the clock to just after tick `tick` is due, a wake-up's interval
    // at a time, as the wake-up timer would, and catches up.
    void sleepUntilAfterTick(int tick)
    {
        UiTime target = hiddenAt + (tick - lastShownTick) * milliseconds(10) + milliseconds(5);
        while (clock.now < target) {
            clock.now = std::min(clock.now + PacedTimers::kUnseenWake, target);
            f.catchUp();
        }
    }

    UiTime hiddenAt;
    int lastShownTick = 0;
};

TEST_F(HiddenStretches, TheTableEndsBitForBitAsTheCoresGoldenRun)
{
    showAndSettle(f);
    addBodies();
    f.panel().controls().Check1->setChecked(true);

    tickShown(1, 99);
    f.Timer2_Timer();  // the recentring due before tick 100
    hideAfter(99);
    sleepUntilAfterTick(149);
    f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, 2000, 6000);
    f.Form_MouseMove(Qt::LeftButton, Qt::NoModifier, 2100, 5900);
    sleepUntilAfterTick(159);
    f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, 2150, 5950);
    sleepUntilAfterTick(299);
    showAndSettle(f);
    f.sort_mass();  // before tick 300, after the recentring due with it
    tickShown(300, 699);
    f.Timer2_Timer();
    hideAfter(699);
    sleepUntilAfterTick(899);
    showAndSettle(f);
    tickShown(900, 1000);

    EXPECT_EQ(f.Timer1().heldTimeouts(), 400);
    EXPECT_EQ(f.Timer2().heldTimeouts(), 4);
    EXPECT_EQ(describeTable(f.table()), kGoldenTable);
}

// The same golden run, shown on a 60 Hz screen the whole time: every tick
// and recentring runs in the frames' wake-ups, and the launch's press, move
// and release, and the sort, come between ticks, each after a catch-up, as
// every event's is.
class FrameWakes : public GoldenScene {
protected:
    FrameWakes() : GoldenScene(frameOf(kFrame60Hz)) {}

    // Tick n is due n * 10 ms after the window showed. Runs the wake-ups
    // due until `pastMs` after tick `tick` is due, as the frame's timer
    // would, then catches up there.
    void wakeUntilAfterTick(int tick, int pastMs = 3)
    {
        UiTime target = shownAt + milliseconds(tick * 10 + pastMs);
        PacedTimers& paced = f.pacedTimers();
        while (paced.nextFrameWake() && *paced.nextFrameWake() <= target) {
            clock.now = *paced.nextFrameWake();
            if (!wakes.empty()) {
                EXPECT_GE(clock.now - wakes.back(), kFrame60Hz);
            }
            wakes.push_back(clock.now);
            paced.wakeForFrame();
        }
        clock.now = target;
        f.catchUp();
    }

    UiTime shownAt;
    std::vector<UiTime> wakes;
};

TEST_F(FrameWakes, TheTableEndsBitForBitAsTheCoresGoldenRun)
{
    shownAt = clock.now;
    showAndSettle(f);
    ASSERT_EQ(f.pacedTimers().pace(), PacedTimers::Pace::ByFrame);
    addBodies();
    f.panel().controls().Check1->setChecked(true);

    // The recentring due before tick 100, and the countdown started there.
    wakeUntilAfterTick(99, 5);
    f.Timer2_Timer();
    f.setRecentringInterval(1000);
    wakeUntilAfterTick(149);
    f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, 2000, 6000);
    wakeUntilAfterTick(149, 6);
    f.Form_MouseMove(Qt::LeftButton, Qt::NoModifier, 2100, 5900);
    wakeUntilAfterTick(159);
    f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, 2150, 5950);
    wakeUntilAfterTick(299, 7);  // after the recentring due with tick 300
    f.sort_mass();
    wakeUntilAfterTick(1000);

    EXPECT_EQ(f.Timer1().heldTimeouts(), 1000);
    EXPECT_EQ(f.Timer2().heldTimeouts(), 9);
    EXPECT_LE(wakes.size(), 601u) << "no more than a wake-up a frame";
    EXPECT_EQ(describeTable(f.table()), kGoldenTable);
}

// Shown and paced by the frame, an input event first runs the ticks due
// and is then handled at once, not at the next frame's wake-up.
TEST_F(FrameWakes, AnInputEventCatchesUpFirstAndIsHandledAtOnce)
{
    shownAt = clock.now;
    showAndSettle(f);
    ASSERT_EQ(f.pacedTimers().pace(), PacedTimers::Pace::ByFrame);
    wakeUntilAfterTick(1, 0);
    clock.now = shownAt + milliseconds(25);
    ASSERT_GT(*f.pacedTimers().nextFrameWake(), clock.now) << "no wake-up due yet";
    const long batched = f.Timer1().heldTimeouts();
    const QPointF at(100, 100);
    QMouseEvent press(QEvent::MouseButtonPress, at, f.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &press);
    EXPECT_EQ(f.Timer1().heldTimeouts(), batched + 1) << "the tick due 5 ms before the press";
    EXPECT_TRUE(f.gesture().setting) << "the press is handled as it comes";
    EXPECT_EQ(f.gesture().omsx, 0) << "a press before the ticks would have had its band drawn";
}

// Whatever reads or changes the table while the program sleeps meets it as
// a live run would: every tick due by then has run, and none after. Every
// event the program handles catches up first, input or not.
class SleepingReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        showAndSettle(f);
        hideAndSettle(f);
        ASSERT_TRUE(f.pacedTimers().isAsleep());
        clock.now += milliseconds(1234);
    }

    void send(QObject& receiver, QEvent&& event) { QCoreApplication::sendEvent(&receiver, &event); }

    FakeClock clock;
    Form1 f{TimerMode::Manual, {}, clock.clock()};
};

TEST_F(SleepingReaders, EveryEventCatchesUpBeforeItsHandlerRuns)
{
    struct Case {
        const char* name;
        std::function<void()> event;
    };
    const QPointF at(100, 100);
    const QPointF globalAt = f.mapToGlobal(at);
    Form1& window = f;
    QWidget& list = *f.panel().controls().List1;
    const std::vector<Case> cases{
        {"a press",
         [&] {
             send(window, QMouseEvent(QEvent::MouseButtonPress, at, globalAt, Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier));
         }},
        {"a mouse move",
         [&] {
             send(window, QMouseEvent(QEvent::MouseMove, at, globalAt, Qt::NoButton, Qt::NoButton,
                                      Qt::NoModifier));
         }},
        {"a key on the main window",
         [&] { send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier)); }},
        {"a key on the panel",
         [&] { send(list, QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier)); }},
        {"a call posted to the window, as a screen reader's query comes",
         [&] {
             QMetaObject::invokeMethod(
                 &window, [] {}, Qt::QueuedConnection);
             QCoreApplication::processEvents();
         }},
        {"the window shown again", [&] { showAndSettle(window); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        long before = f.Timer1().heldTimeouts();
        c.event();
        EXPECT_EQ(f.Timer1().heldTimeouts() - before, 123);
        // A press that came before the ticks would have had its band drawn.
        EXPECT_EQ(f.gesture().omsx, 0);
        f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
    }
}

// The panel hidden but taking keys, as when its window is minimised with the
// main window: the key's pick of a row refreshes it from the table as it
// stands now.
TEST_F(SleepingReaders, AKeyOnThePanelRefreshesItFromTheCaughtUpTable)
{
    f.panel().setEnabled(true);
    send(*f.panel().controls().List1, QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));

    ASSERT_EQ(f.panel().selectedSlot(), 1) << "the key picked the first row";
    EXPECT_EQ(f.Timer1().heldTimeouts(), 123);
    for (int k = 1; k <= sim::kLastSlot; ++k) {
        ASSERT_EQ(f.panel().getmx(k), f.getmx(k)) << "slot " << k;
        ASSERT_EQ(f.panel().getvx(k), f.getvx(k)) << "slot " << k;
    }
}

TEST_F(SleepingReaders, APanelRefreshDueAsleepSeesTheTableOfItsMoment)
{
    Form1 live(TimerMode::Manual);
    for (int tick = 0; tick < 100; ++tick)
        live.Timer1_Timer();
    // SetUp slept 1234 ms: the refresh was due with tick 100, after it.
    f.catchUp();
    for (int k = 1; k <= sim::kLastSlot; ++k) {
        ASSERT_EQ(f.panel().getmx(k), live.getmx(k)) << "slot " << k;
        ASSERT_EQ(f.panel().getvy(k), live.getvy(k)) << "slot " << k;
    }
    EXPECT_NE(f.getmx(2), live.getmx(2)) << "and the ticks since have run";
}

// Closed from within the event loop, as a user closes it: the close ends
// the loop.
TEST_F(SleepingReaders, AClosingWindowEndsAfterCatchingUp)
{
    QTimer::singleShot(0, [this] { send(f, QCloseEvent()); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(f.Timer1().heldTimeouts(), 123);
    clock.now += milliseconds(1000);
    f.catchUp();
    EXPECT_EQ(f.Timer1().heldTimeouts(), 123) << "halted timers stay halted";
}

}  // namespace
