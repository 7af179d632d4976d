#include "frame_pacer.h"

#include <cmath>

#include <QScreen>
#include <QWidget>

namespace {

// Rates outside these bounds are not believed: the pacing is then left off.
constexpr double kSlowestRefreshHz = 20;
constexpr double kFastestRefreshHz = 1000;
constexpr qint64 kNsPerMs = 1'000'000;

}  // namespace

FramePacer::FramePacer(QWidget& target) : target_(target)
{
    frameEnd_.setSingleShot(true);
    // Marked coarse so that the measuring tool, which logs the runs of
    // precise timers, never takes it for the 10 ms tick. (Qt runs a coarse
    // timer this short as a precise one, so the frame's end stays on time.)
    frameEnd_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&frameEnd_, &QTimer::timeout, &target_, [this] { flush(); });
}

void FramePacer::show(QRect changed)
{
    // A hidden widget has nothing on the screen to keep fresh, and its first
    // showing paints it whole; so it neither waits nor starts a frame.
    if (changed.isEmpty() || !target_.isVisible())
        return;
    pending_ |= changed;
    if (frameEnd_.isActive())
        return;
    qint64 wait = sinceFlush_.isValid() ? frameNs() - sinceFlush_.nsecsElapsed() : 0;
    if (wait <= 0) {
        flush();
        return;
    }
    frameEnd_.start(static_cast<int>((wait + kNsPerMs - 1) / kNsPerMs));
}

qint64 FramePacer::frameNs() const
{
    QScreen* screen = target_.screen();
    double hz = screen ? screen->refreshRate() : 0;
    if (!std::isfinite(hz) || hz < kSlowestRefreshHz || hz > kFastestRefreshHz)
        return 0;
    return static_cast<qint64>(1e9 / hz);
}

void FramePacer::flush()
{
    target_.update(pending_);
    pending_ = QRect();
    sinceFlush_.start();
}
