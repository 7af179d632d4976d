#pragma once

#include "sim/body_table.h"

namespace sim {

// Sums over slots 1 to 50, each weighted by the slot's mass: the total mass,
// the first moments of position and the momentum. Empty slots weigh 0 and so
// add nothing, whatever stale values they hold.
struct MassMoments {
    double mass = 0;
    double sx = 0;
    double sy = 0;
    double px = 0;
    double py = 0;
};

MassMoments sumMassMoments(const BodyTable& table);

}  // namespace sim
