#pragma once

#include "sim/body_table.h"
#include "sim/canvas.h"
#include "sim/extent.h"

namespace sim {

// Where the centre of gravity was, relative to the window centre, before the
// last recentring moved it there.
struct GravityOffset {
    double gx = 0;
    double gy = 0;
};

// Moves every body by one common offset so that the centre of gravity lies at
// the window centre, and takes the centre of mass's velocity off every body,
// so that the system as a whole comes to rest. Each body is erased and drawn
// again at its new place. An empty table is left alone.
GravityOffset recentre(BodyTable& table, Extent window, Canvas& canvas);

}  // namespace sim
