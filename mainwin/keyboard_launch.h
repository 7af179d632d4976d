#pragma once

#include <optional>

#include <QPointF>
#include <Qt>

#include "sim/body_table.h"
#include "sim/canvas.h"
#include "sim/extent.h"
#include "sim/launch_gesture.h"
#include "sim/velocity.h"

// The keyboard's way to launch a body: a second source of the press, the
// moves and the release that the mouse gives the launch gesture. While the
// window has the focus a launch point is shown; the arrow keys move it a
// pixel, ten with Shift, never off the client area. Space or Enter presses
// there, as a left press at that point would; the arrows then move the far
// end of the band, and Space or Enter again releases there. Escape ends a
// launch without a body. The gesture is the one the mouse drives, so a
// mouse press or release in between acts as it always does, and the keys
// go on from whatever it left.
class KeyboardLaunch {
public:
    // What a key did.
    enum class Step {
        NotMine,     // not a launch key, or no point shown
        Held,        // a launch key repeated while held down: nothing
        PointMoved,  // the launch point moved; no launch is held
        Pressed,     // a launch began at the point
        Aimed,       // the far end of the band moved
        Launched,    // released: a body was launched
        NoRoom,      // released, but every slot holds a body
        Cancelled,   // the launch ended with no body
    };

    // client: the client area's size; centre: where the point starts when
    // the mouse is elsewhere. Both in twips.
    KeyboardLaunch(sim::LaunchGesture& gesture, sim::Extent client, QPointF centre);

    // At the mouse if it is over the window, else at the centre; a launch
    // held from the keys keeps the point where its band ends.
    void show(std::optional<QPointF> mouse);
    void hide() { shown_ = false; }
    bool shown() const { return shown_; }
    // The band's far end while a launch is held, else where the keys left
    // the point.
    QPointF point() const;
    sim::Extent client() const { return client_; }
    QPointF centre() const { return centre_; }

    Step keyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, sim::BodyTable& table,
                 sim::Canvas& canvas);

    // The velocity that a release at the point would give the launch held.
    sim::Velocity aim() const;
    // The slot that the last release from the keys launched into; 0 for
    // none.
    int launchedSlot() const { return launched_; }

private:
    Step pressOrRelease(sim::BodyTable& table, sim::Canvas& canvas);
    Step moveBy(QPointF step);
    QPointF onClientArea(QPointF p) const;
    QPointF bandEnd() const { return {gesture_.msx, gesture_.msy}; }

    sim::LaunchGesture& gesture_;
    sim::Extent client_;
    QPointF centre_;
    QPointF point_;  // where the keys left the point, shown while no launch is held
    bool shown_ = false;
    int launched_ = 0;
};
