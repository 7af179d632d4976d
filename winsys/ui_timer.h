#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <optional>

#include <QTimer>

#include "winsys/ui_clock.h"

// Manual timers keep their interval and enabled flag but never fire; tests
// use them and call the handlers themselves.
enum class TimerMode { Live, Manual };

// A periodic timer with an enabled flag. Switching it on or off to the state
// it is already in leaves a running countdown alone: a timer switched on
// every tick must still come due.
//
// A timer can be held: its Qt timer then stops, and the countdown is kept as
// the moment it comes due on the holder's clock, so that the holder can run
// its timeouts later, in a batch, each at the moment it was due. Released,
// the Qt timer takes the countdown up again where it stands.
class UiTimer {
public:
    static constexpr int kLongestInterval = std::numeric_limits<int>::max();

    UiTimer(int intervalMs, Qt::TimerType type, TimerMode mode, std::function<void()> onTimeout);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Intervals outside 1 .. kLongestInterval are refused: 0 would spin. A
    // new interval starts a running countdown afresh.
    void setInterval(int intervalMs);
    int interval() const { return intervalMs_; }

    // Stops for good, whatever the flag says later; used at program end.
    void halt();

    // Whether the Qt timer is counting down right now.
    bool isRunning() const { return timer_.isActive(); }

    // The Qt timer underneath, for watching its events from outside.
    const QTimer& qtTimer() const { return timer_; }

    // Hands the countdown over to `clock`. A manual timer, which has no
    // countdown of its own, starts one afresh: due an interval from now.
    void hold(UiClock clock);
    // Gives what is left of the countdown back to the Qt timer.
    void release();
    bool isHeld() const { return static_cast<bool>(heldClock_); }

    // While held: when the next timeout is due; none while switched off.
    std::optional<UiTime> due() const { return due_; }
    // While held: runs the timeout that was due; the next is due an interval
    // after it, as a periodic timer's is.
    void fireDue();
    // While held: drops the timeouts due before `notBefore`, as a live
    // timer that ran late drops the ones it missed; the countdown keeps its
    // phase.
    void skipMissed(UiTime notBefore);
    // Timeouts run by fireDue since the timer was made.
    long heldTimeouts() const { return heldTimeouts_; }

private:
    void onQtTimeout();
    void startCountdown();
    std::chrono::nanoseconds period() const;

    QTimer timer_;
    std::function<void()> onTimeout_;
    int intervalMs_;
    TimerMode mode_;
    bool enabled_ = false;
    bool halted_ = false;
    // The Qt timer runs out what was left of a held countdown; at its timeout
    // it goes back to the whole interval.
    bool finishingHeldCountdown_ = false;
    UiClock heldClock_;
    std::optional<UiTime> due_;
    long heldTimeouts_ = 0;
};
