#include "winsys/ui_timer.h"

#include <utility>

UiTimer::UiTimer(int intervalMs, Qt::TimerType type, TimerMode mode,
                 std::function<void()> onTimeout)
    : mode_(mode)
{
    timer_.setTimerType(type);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
}

void UiTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (mode_ == TimerMode::Manual || halted_)
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void UiTimer::setInterval(int intervalMs)
{
    if (intervalMs < 1)
        return;
    timer_.setInterval(intervalMs);
}

void UiTimer::halt()
{
    halted_ = true;
    timer_.stop();
}
