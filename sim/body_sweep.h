#pragma once

#include <functional>

#include "sim/body_table.h"
#include "sim/canvas.h"
#include "sim/extent.h"

namespace sim {

// Two bodies closer than this, in twips, merge.
inline constexpr double kMergeDistance = 10;

// Everything one sweep needs besides the table itself.
struct SweepContext {
    double G = 100;
    Extent window;  // outer size of the main window
    Canvas& canvas;
    std::function<void()> massesChanged;  // after every merge and removal
    // Told, if given, of each merge with the slot that absorbed the other and
    // the one it absorbed, and of each body that left the window with its slot.
    std::function<void(int survivor, int absorbed)> merged = {};
    std::function<void(int slot)> left = {};
    // The callbacks only look: the sweep keeps its own copy of positions and
    // masses for the pulls, so one a callback changed would go unseen by them.
};

// One simulation step over slots 1 to 50, in place: when body i's turn comes,
// lower slots have already moved this tick and higher ones have not, so the
// pulls of a pair are taken at different moments and need not balance.
// Each body is pulled by (or absorbs) every other body, then erased, moved,
// and either drawn in its mass colour or dropped for having left the window.
void sweepBodies(BodyTable& table, const SweepContext& context);

}  // namespace sim
