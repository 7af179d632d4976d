/*
 * Checks how a UiTimer's enabled flag, interval and halting decide whether it counts down. Live
 * timers run on Qt's event loop, while manual ones only keep their state.
 */
#include "winsys/ui_timer.h"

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

}  // namespace
