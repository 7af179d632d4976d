#include "mainwin/keyboard_launch.h"

#include <algorithm>
#include <cmath>

#include "winsys/geometry.h"
#include "winsys/keys.h"

namespace {

bool isLaunchKey(int key)
{
    return key == Qt::Key_Space || isEnterKey(key);
}

}  // namespace

KeyboardLaunch::KeyboardLaunch(sim::LaunchGesture& gesture, sim::Extent client, QPointF centre)
    : gesture_(gesture), client_(client), centre_(centre), point_(centre)
{
}

void KeyboardLaunch::show(std::optional<QPointF> mouse)
{
    if (!gesture_.setting)
        point_ = onClientArea(mouse.value_or(centre_));
    shown_ = true;
}

KeyboardLaunch::Step KeyboardLaunch::keyDown(int key, Qt::KeyboardModifiers modifiers,
                                             bool autoRepeat, sim::BodyTable& table,
                                             sim::Canvas& canvas)
{
    if (!shown_)
        return Step::NotMine;
    if (std::optional<QPointF> step = arrowStep(key, modifiers))
        return moveBy(*step);
    bool escape = key == Qt::Key_Escape && gesture_.setting;
    if (!isLaunchKey(key) && !escape)
        return Step::NotMine;
    // Holding a key down must not launch, or cancel, again and again.
    if (autoRepeat)
        return Step::Held;
    if (escape) {
        point_ = onClientArea(bandEnd());
        gesture_.cancel(canvas);
        return Step::Cancelled;
    }
    return pressOrRelease(table, canvas);
}

QPointF KeyboardLaunch::point() const
{
    return gesture_.setting ? bandEnd() : point_;
}

// A press comes with the mouse at its point, so the band starts there. A
// release lets go wherever the band ends, which the mouse may have moved
// since the keys did; the point rests there afterwards.
KeyboardLaunch::Step KeyboardLaunch::pressOrRelease(sim::BodyTable& table, sim::Canvas& canvas)
{
    if (!gesture_.setting) {
        gesture_.move(point_.x(), point_.y());
        gesture_.press(point_.x(), point_.y(), canvas);
        return Step::Pressed;
    }
    const QPointF end = bandEnd();
    point_ = onClientArea(end);
    launched_ = gesture_.release(table, end.x(), end.y(), canvas);
    return launched_ != 0 ? Step::Launched : Step::NoRoom;
}

KeyboardLaunch::Step KeyboardLaunch::moveBy(QPointF step)
{
    point_ = onClientArea(point() + step);
    if (!gesture_.setting)
        return Step::PointMoved;
    gesture_.move(point_.x(), point_.y());
    return Step::Aimed;
}

sim::Velocity KeyboardLaunch::aim() const
{
    const QPointF end = point();
    return gesture_.velocityTo(end.x(), end.y());
}

// The last pixel of the client area is the farthest the point goes; a
// point that is no number (a mouse far off, say) goes back to the centre.
QPointF KeyboardLaunch::onClientArea(QPointF p) const
{
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        p = centre_;
    return {std::clamp(p.x(), 0.0, client_.width - kTwipsPerPixel),
            std::clamp(p.y(), 0.0, client_.height - kTwipsPerPixel)};
}
