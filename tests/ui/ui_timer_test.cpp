#include "winsys/ui_timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(UiTimer, SwitchingOnWhatIsAlreadyOnLeavesTheCountdownAlone)
{
    int fired = 0;
    UiTimer slow(80, Qt::PreciseTimer, TimerMode::Live, [&] { ++fired; });
    slow.setEnabled(true);
    // Switched on again every 5 ms, as the tick does: were that a restart, the
    // 80 ms countdown would never run out.
    UiTimer nagging(5, Qt::PreciseTimer, TimerMode::Live, [&] { slow.setEnabled(true); });
    nagging.setEnabled(true);

    // Waiting runs the event loop both timers need; it ends at the first firing, and 3 seconds
    // leaves a slow machine ample room.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 3000));
}

TEST(UiTimer, SwitchingOffStopsIt)
{
    UiTimer t(50, Qt::PreciseTimer, TimerMode::Live, [] {});
    t.setEnabled(true);
    EXPECT_TRUE(t.isRunning());
    t.setEnabled(false);
    EXPECT_FALSE(t.isRunning());
    EXPECT_FALSE(t.isEnabled());
}

TEST(UiTimer, IntervalsThatWouldSpinAreRefused)
{
    UiTimer t(1000, Qt::PreciseTimer, TimerMode::Manual, [] {});
    // Qt fires a zero timer on every pass of the event loop. A refused value leaves the old
    // interval in place, and 1 ms is still accepted.
    t.setInterval(0);
    EXPECT_EQ(t.interval(), 1000);
    t.setInterval(-20);
    EXPECT_EQ(t.interval(), 1000);
    t.setInterval(1);
    EXPECT_EQ(t.interval(), 1);
}

TEST(UiTimer, ManualTimersKeepTheirFlagButNeverRun)
{
    UiTimer t(1, Qt::PreciseTimer, TimerMode::Manual, [] { FAIL() << "a manual timer fired"; });
    t.setEnabled(true);
    EXPECT_TRUE(t.isEnabled());
    EXPECT_FALSE(t.isRunning());
}

TEST(UiTimer, AHaltedTimerStaysStopped)
{
    UiTimer t(10, Qt::PreciseTimer, TimerMode::Live, [] {});
    t.setEnabled(true);
    t.halt();
    // Off and on again would restart an ordinary timer; after halt it must not.
    t.setEnabled(false);
    t.setEnabled(true);
    EXPECT_FALSE(t.isRunning());
}

using namespace std::chrono_literals;
using std::chrono::microseconds;

TEST(UiTimer, HeldItKeepsTheCountdownOnTheHoldersClockAndGivesTheRestBack)
{
    UiTime now;
    int fired = 0;
    UiTimer t(200, Qt::PreciseTimer, TimerMode::Live, [&] { ++fired; });
    QElapsedTimer sinceStart;
    sinceStart.start();
    t.setEnabled(true);
    t.hold([&] { return now; });
    const auto passed = std::chrono::milliseconds(sinceStart.elapsed());
    EXPECT_FALSE(t.isRunning());
    ASSERT_TRUE(t.due());
    // What is left is the interval less what really passed, in whole
    // milliseconds as Qt counts them.
    EXPECT_GE(*t.due(), now + 200ms - passed - 1ms);
    EXPECT_LE(*t.due(), now + 200ms);

    // Half a millisecond past a whole one is a whole one more.
    now = *t.due() - 29500us;
    t.release();
    EXPECT_TRUE(t.isRunning());
    EXPECT_EQ(t.qtTimer().interval(), 30) << "rounded up, never early";
    // Held again at once, the countdown goes on from what is left of it.
    t.hold([&] { return now; });
    ASSERT_TRUE(t.due());
    EXPECT_LE(*t.due(), now + 30ms) << "held as a whole interval";
    t.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));
    EXPECT_EQ(t.qtTimer().interval(), 200) << "then the whole interval again";
    EXPECT_EQ(t.interval(), 200);
}

TEST(UiTimer, HeldASwitchOnOrANewIntervalStartsTheCountdownOnTheHoldersClock)
{
    UiTime now;
    int fired = 0;
    UiTimer t(100, Qt::PreciseTimer, TimerMode::Manual, [&] { ++fired; });
    t.hold([&] { return now; });
    EXPECT_FALSE(t.due()) << "switched off";
    now = UiTime(50ms);
    t.setEnabled(true);
    EXPECT_EQ(t.due(), UiTime(150ms));
    now = UiTime(60ms);
    t.setInterval(40);
    EXPECT_EQ(t.due(), UiTime(100ms));
    t.fireDue();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.due(), UiTime(140ms)) << "an interval after the last was due";
    t.setEnabled(false);
    t.fireDue();
    EXPECT_EQ(fired, 1);
    t.halt();
    t.setEnabled(true);
    EXPECT_FALSE(t.due()) << "halted for good";
}

// A 10 ms timer held at 0, due at 10 ms: what is kept after dropping what
// came before a moment is the first timeout due at that moment or after.
TEST(UiTimer, SkippingMissedTimeoutsKeepsTheFirstDueFromThatMomentOn)
{
    struct Case {
        microseconds notBefore;
        microseconds due;
    };
    const Case cases[] = {
        {0us, 10ms},      // nothing missed
        {10ms, 10ms},     // due at that very moment: kept
        {25ms, 30ms},     // between two: the later
        {25001us, 30ms},  // just past a whole number of intervals
        {29999us, 30ms},  // just short of one
        {10'000'005ms, 10'000'010ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notBefore.count());
        UiTime now;
        UiTimer t(10, Qt::PreciseTimer, TimerMode::Manual, [] {});
        t.setEnabled(true);
        t.hold([&] { return now; });
        t.skipMissed(UiTime(c.notBefore));
        EXPECT_EQ(t.due(), UiTime(c.due));
    }
}

}  // namespace
