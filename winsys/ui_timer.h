#pragma once

#include <functional>
#include <limits>

#include <QTimer>

// Manual timers keep their interval and enabled flag but never fire; tests
// use them and call the handlers themselves.
enum class TimerMode { Live, Manual };

// A periodic timer with an enabled flag. Switching it on or off to the state
// it is already in leaves a running countdown alone: a timer switched on
// every tick must still come due.
class UiTimer {
public:
    static constexpr int kLongestInterval = std::numeric_limits<int>::max();

    UiTimer(int intervalMs, Qt::TimerType type, TimerMode mode, std::function<void()> onTimeout);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Intervals outside 1 .. kLongestInterval are refused: 0 would spin.
    void setInterval(int intervalMs);
    int interval() const { return timer_.interval(); }

    // Stops for good, whatever the flag says later; used at program end.
    void halt();

    // Whether a countdown is under way right now.
    bool isRunning() const { return timer_.isActive(); }

    // The Qt timer underneath, for watching its events from outside.
    const QTimer& qtTimer() const { return timer_; }

private:
    QTimer timer_;
    TimerMode mode_;
    bool enabled_ = false;
    bool halted_ = false;
};
