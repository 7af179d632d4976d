#pragma once

#include <optional>

#include "sim/body_table.h"
#include "sim/velocity.h"

namespace sim {

// The velocity that sets the body of slot s on a circular orbit round the
// centre of gravity of slots 1 to 50 (its own mass included), turning
// anticlockwise on the screen, where y grows downwards. Nothing when the
// table holds no body, or when the body sits on the centre of gravity and
// no direction exists.
std::optional<Velocity> circularOrbitVelocity(const BodyTable& table, int s, double G);

}  // namespace sim
