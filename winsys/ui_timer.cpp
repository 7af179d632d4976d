#include "winsys/ui_timer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr qint64 kNsPerMs = 1'000'000;

}  // namespace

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
        dueNs_ = enabled ? std::optional(heldClock_() + intervalNs()) : std::nullopt;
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
    if (isHeld() && dueNs_)
        dueNs_ = heldClock_() + intervalNs();
}

void UiTimer::halt()
{
    halted_ = true;
    timer_.stop();
    dueNs_.reset();
}

void UiTimer::hold(Clock clock)
{
    if (isHeld() || !clock)
        return;
    heldClock_ = std::move(clock);
    if (enabled_ && !halted_) {
        qint64 leftMs = timer_.isActive() ? std::max(0, timer_.remainingTime()) : intervalMs_;
        dueNs_ = heldClock_() + leftMs * kNsPerMs;
    }
    timer_.stop();
}

void UiTimer::release()
{
    if (!isHeld())
        return;
    qint64 now = heldClock_();
    heldClock_ = {};
    std::optional<qint64> due = std::exchange(dueNs_, std::nullopt);
    if (!due || halted_ || mode_ == TimerMode::Manual)
        return;
    // Rounded up: a timeout never comes before its time.
    qint64 leftMs = std::clamp<qint64>((*due - now + kNsPerMs - 1) / kNsPerMs, 0, intervalMs_);
    timer_.start(static_cast<int>(leftMs));
    finishingHeldCountdown_ = true;
}

void UiTimer::fireDue()
{
    if (!isHeld() || !dueNs_)
        return;
    *dueNs_ += intervalNs();
    ++heldTimeouts_;
    onTimeout_();
}

void UiTimer::skipMissed(qint64 notBeforeNs)
{
    if (!dueNs_ || *dueNs_ >= notBeforeNs)
        return;
    qint64 missed = (notBeforeNs - *dueNs_ + intervalNs() - 1) / intervalNs();
    *dueNs_ += missed * intervalNs();
}

qint64 UiTimer::intervalNs() const
{
    return intervalMs_ * kNsPerMs;
}
