#pragma once

#include "sim/body_table.h"
#include "sim/extent.h"

namespace sim {

// A heavy body at rest at the window centre and a light one straight above
// it, a quarter of the window height from the top, moving left at the speed
// of a circular orbit, so that it circles anticlockwise on the screen.
void buildStartScene(BodyTable& table, Extent window, double G);

}  // namespace sim
