#pragma once

#include <array>

#include "sim/body_table.h"

namespace sound {

// The size of each body's acceleration, twips per tick squared, from the
// pulls of all the others at their places in the table; 0 for empty slots.
// Two bodies nearer than they could be without merging pull as if they were
// at the merging distance, so that the sound stays finite.
std::array<double, sim::kSlotCount> bodyPulls(const sim::BodyTable& table, double G);

}  // namespace sound
