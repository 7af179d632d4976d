#include "winsys/frame_pacer.h"

#include <cmath>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Rates outside these bounds are not believed: the pacing by the frame is
// then left off.
constexpr double kSlowestRefreshHz = 20;
constexpr double kFastestRefreshHz = 1000;

}  // namespace

FramePacer::FramePacer(QWidget& target) : target_(target) {}

void FramePacer::offer(const QRegion& changed)
{
    pending_ |= changed;
    if (pending_.isEmpty())
        return;
    // A hidden widget has nothing on the screen to keep fresh, and its
    // showing paints it whole.
    if (!target_.isVisible()) {
        pending_ = QRegion();
        return;
    }
    if (!windowExposed()) {
        watchExposure();
        return;
    }
    handOver(Paint::Now);
}

std::chrono::nanoseconds FramePacer::framePeriod(const QScreen* screen)
{
    double hz = screen ? screen->refreshRate() : 0;
    if (!std::isfinite(hz) || hz < kSlowestRefreshHz || hz > kFastestRefreshHz)
        return {};
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / hz));
}

QWindow* FramePacer::window() const
{
    return target_.window()->windowHandle();
}

bool FramePacer::windowExposed() const
{
    QWindow* w = window();
    return w && w->isExposed();
}

// The window's expose event reaches this filter before the window's own
// handling, which repaints what is marked and shows the backing store.
void FramePacer::watchExposure()
{
    QWindow* w = window();
    if (!w || w == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = w;
    watched_->installEventFilter(this);
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_ && event->type() == QEvent::Expose && windowExposed() &&
        !pending_.isEmpty() && target_.isVisible())
        handOver(Paint::WithTheExpose);
    return false;
}

// Offered changes are painted and shown at once, in the wake-up that drew
// them: a repaint posted for later would cost the event loop another turn
// each frame. On an expose they join what the window's own handling of it
// paints and shows.
void FramePacer::handOver(Paint when)
{
    if (when == Paint::Now)
        target_.repaint(pending_);
    else
        target_.update(pending_);
    pending_ = QRegion();
    ++handOvers_;
}
