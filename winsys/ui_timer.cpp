#include "winsys/ui_timer.h"

#include <algorithm>
#include <utility>

using std::chrono::milliseconds;

UiTimer::UiTimer(int intervalMs, Qt::TimerType type, TimerMode mode,
                 std::function<void()> onTimeout)
    : onTimeout_(std::move(onTimeout)), intervalMs_(intervalMs), mode_(mode)
{
    timer_.setTimerType(type);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onQtTimeout(); });
}

void UiTimer::onQtTimeout()
{
    if (finishingHeldCountdown_) {
        finishingHeldCountdown_ = false;
        timer_.setInterval(intervalMs_);
    }
    onTimeout_();
}

void UiTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (halted_)
        return;
    if (isHeld()) {
        due_ = enabled ? std::optional(heldClock_() + period()) : std::nullopt;
        return;
    }
    if (mode_ == TimerMode::Manual)
        return;
    if (enabled)
        startCountdown();
    else
        timer_.stop();
}

void UiTimer::startCountdown()
{
    finishingHeldCountdown_ = false;
    timer_.start(intervalMs_);
}

// Qt starts a running timer afresh when its interval changes; a held one
// does the same on its clock.
void UiTimer::setInterval(int intervalMs)
{
    if (intervalMs < 1)
        return;
    intervalMs_ = intervalMs;
    finishingHeldCountdown_ = false;
    timer_.setInterval(intervalMs);
    if (isHeld() && due_)
        due_ = heldClock_() + period();
}

void UiTimer::halt()
{
    halted_ = true;
    timer_.stop();
    due_.reset();
}

void UiTimer::hold(UiClock clock)
{
    if (isHeld() || !clock)
        return;
    heldClock_ = std::move(clock);
    if (enabled_ && !halted_) {
        int leftMs = timer_.isActive() ? std::max(0, timer_.remainingTime()) : intervalMs_;
        due_ = heldClock_() + milliseconds(leftMs);
    }
    timer_.stop();
}

void UiTimer::release()
{
    if (!isHeld())
        return;
    UiTime now = heldClock_();
    heldClock_ = {};
    std::optional<UiTime> due = std::exchange(due_, std::nullopt);
    if (!due || halted_ || mode_ == TimerMode::Manual)
        return;
    // Rounded up: a timeout never comes before its time.
    auto leftMs = std::chrono::ceil<milliseconds>(*due - now).count();
    timer_.start(static_cast<int>(std::clamp<decltype(leftMs)>(leftMs, 0, intervalMs_)));
    finishingHeldCountdown_ = true;
}

void UiTimer::fireDue()
{
    if (!isHeld() || !due_)
        return;
    *due_ += period();
    ++heldTimeouts_;
    onTimeout_();
}

// Rounded up: the first timeout kept is the first due at `notBefore` or after.
void UiTimer::skipMissed(UiTime notBefore)
{
    if (!due_ || *due_ >= notBefore)
        return;
    auto behind = std::chrono::duration_cast<std::chrono::nanoseconds>(notBefore - *due_);
    auto missed = (behind.count() + period().count() - 1) / period().count();
    *due_ += missed * period();
}

std::chrono::nanoseconds UiTimer::period() const
{
    return milliseconds(intervalMs_);
}
