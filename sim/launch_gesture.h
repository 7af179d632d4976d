#pragma once

#include "sim/body_table.h"
#include "sim/canvas.h"
#include "sim/velocity.h"

namespace sim {

// The main window's drag state. A left or middle press starts launch mode at
// the drag start; every tick redraws the rubber band from the mouse back to
// the drag start; any release launches a body of mass 1 from the drag start
// with the drag vector / 100 as its velocity. Nothing here is ever reset
// between drags: each value keeps what the last drag left.
struct LaunchGesture {
    // Twips of drag per twip per tick of launch velocity.
    static constexpr double kLaunchScale = 100;

    bool setting = false;  // launch mode
    double setx = 0;       // drag start
    double sety = 0;
    double msx = 0;   // the band's far end: the last mouse position over the
    double msy = 0;   // window, or where the keys last moved it
    double omsx = 0;  // mouse end of the band as last drawn
    double omsy = 0;

    // A press while a drag is already on erases the band drawn to the old
    // start first: the next tick erases only lines that end at the new one.
    void press(double x, double y, Canvas& canvas);
    void move(double x, double y);

    // Erases last tick's band and draws the current one; only in launch mode.
    void refreshBand(Canvas& canvas);

    // Ends launch mode; launches into the first empty slot if launch mode was
    // on and a slot is free. The band is erased by drawing exactly the line
    // last drawn, mouse end first, in black. Returns the slot launched into,
    // or 0 when nothing was launched.
    int release(BodyTable& table, double x, double y, Canvas& canvas);

    // Ends launch mode without a body, erasing the band as a release does.
    void cancel(Canvas& canvas);

    // The velocity of a body launched from the drag start by a release at
    // (x, y).
    Velocity velocityTo(double x, double y) const;

private:
    // Draws the band last drawn again in black, mouse end first, so that it
    // is covered pixel for pixel.
    void eraseBand(Canvas& canvas) const;
};

}  // namespace sim
