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
    t.setEnabled(false);
    t.setEnabled(true);
    EXPECT_FALSE(t.isRunning());
}

constexpr qint64 kMs = 1'000'000;

TEST(UiTimer, HeldItKeepsTheCountdownOnTheHoldersClockAndGivesTheRestBack)
{
    qint64 now = 0;
    int fired = 0;
    UiTimer t(200, Qt::PreciseTimer, TimerMode::Live, [&] { ++fired; });
    t.setEnabled(true);
    t.hold([&] { return now; });
    EXPECT_FALSE(t.isRunning());
    ASSERT_TRUE(t.dueNs());
    EXPECT_GT(*t.dueNs(), 150 * kMs);
    EXPECT_LE(*t.dueNs(), 200 * kMs);

    now = *t.dueNs() - 30 * kMs;
    t.release();
    EXPECT_TRUE(t.isRunning());
    EXPECT_LE(t.qtTimer().remainingTime(), 30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));
    EXPECT_EQ(t.qtTimer().interval(), 200) << "then the whole interval again";
    EXPECT_EQ(t.interval(), 200);
}

TEST(UiTimer, HeldASwitchOnOrANewIntervalStartsTheCountdownOnTheHoldersClock)
{
    qint64 now = 0;
    int fired = 0;
    UiTimer t(100, Qt::PreciseTimer, TimerMode::Manual, [&] { ++fired; });
    t.hold([&] { return now; });
    EXPECT_FALSE(t.dueNs()) << "switched off";
    now = 50 * kMs;
    t.setEnabled(true);
    EXPECT_EQ(t.dueNs(), 150 * kMs);
    now = 60 * kMs;
    t.setInterval(40);
    EXPECT_EQ(t.dueNs(), 100 * kMs);
    t.fireDue();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.dueNs(), 140 * kMs) << "an interval after the last was due";
    t.setEnabled(false);
    t.fireDue();
    EXPECT_EQ(fired, 1);
    t.halt();
    t.setEnabled(true);
    EXPECT_FALSE(t.dueNs()) << "halted for good";
}

}  // namespace
