#include "winsys/change_hand_over.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

ChangeHandOver::ChangeHandOver(QWidget& target) : target_(target) {}

void ChangeHandOver::offer(const QRegion& changed)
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

QWindow* ChangeHandOver::window() const
{
    return target_.window()->windowHandle();
}

bool ChangeHandOver::windowExposed() const
{
    QWindow* w = window();
    return w && w->isExposed();
}

// The window's expose event reaches this filter before the window's own
// handling, which repaints what is marked and shows the backing store.
void ChangeHandOver::watchExposure()
{
    QWindow* w = window();
    if (!w || w == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = w;
    watched_->installEventFilter(this);
}

bool ChangeHandOver::eventFilter(QObject* watched, QEvent* event)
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
void ChangeHandOver::handOver(Paint when)
{
    if (when == Paint::Now)
        target_.repaint(pending_);
    else
        target_.update(pending_);
    pending_ = QRegion();
    ++handOvers_;
}
