#pragma once

namespace sim {

// A velocity in twips per tick.
struct Velocity {
    double vx = 0;
    double vy = 0;
};

}  // namespace sim
