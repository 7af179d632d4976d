#include "sim/body_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sim/mass_colour.h"

// On x86-64 the pulls are also built for AVX2, four doubles a step, and the
// loader picks that build where the processor has it. Only "avx2" is named:
// it brings no FMA, so no product is fused into a sum, which would change
// the bits the golden run pins.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__GLIBC__)
#define VELTRISA_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define VELTRISA_ALSO_FOR_AVX2
#endif

namespace sim {

namespace {

// The pulls on a body are worked out for a group of bodies at a time, two
// vectors of four doubles, and only for the slots that hold one: each body
// has a lane, in slot order, and the lanes are padded to whole groups so
// the vectorised loop has no scalar tail. The body's own lane and the
// padding get values that are never used.
constexpr int kGroup = 8;
constexpr int kPaddedLanes = (kLastSlot + kGroup - 1) / kGroup * kGroup;
using PaddedLanes = std::array<double, kPaddedLanes>;

// Where each body is and what it weighs, as the pulls read them, and what
// one body feels from each lane: the distance, and the steps the body's
// velocity takes if that lane's body pulls it. One object, so the compiler
// sees that what the pulls write never overlaps what they read. It lasts
// the sweep and follows the table as each body's turn ends: a body that
// merged or left takes its lane away, and the lanes are laid out again.
struct Pulls {
    alignas(32) PaddedLanes x;
    alignas(32) PaddedLanes y;
    alignas(32) PaddedLanes m;
    alignas(32) PaddedLanes r;
    alignas(32) PaddedLanes dvx;
    alignas(32) PaddedLanes dvy;
    std::array<int, kPaddedLanes> slot;  // whose lane it is
    std::array<int, kSlotCount> lane;    // each body's lane
    int lanes;                           // how many hold a body
};

// Body i's velocity as its pulls are summed, kept out of the table.
struct RunningSum {
    double x;
    double y;
};

void takeSlot(Pulls& p, const BodyTable& t, int j)
{
    int k = p.lane[j];
    p.x[k] = t.mx[j];
    p.y[k] = t.my[j];
    p.m[k] = static_cast<double>(t.m[j]);
}

void layOutLanes(Pulls& p, const BodyTable& t)
{
    int k = 0;
    for (int j = kFirstSlot; j <= kLastSlot; ++j) {
        if (t.m[j] == 0)
            continue;
        p.slot[k] = j;
        p.lane[j] = k;
        takeSlot(p, t, j);
        ++k;
    }
    p.lanes = k;
    for (; k < kPaddedLanes; ++k) {
        p.x[k] = 0;
        p.y[k] = 0;
        p.m[k] = 0;
    }
}

// Every operation, and its order, is the one a single pull takes on its own:
// packed square roots, divisions, products and differences round each lane
// exactly as the scalar ones do, so the bits are the same. A body closer
// than the merge distance never pulls, it is merged, and it may be at the
// very point, as the body's own lane always is: dividing by at least the
// merge distance keeps such a lane from dividing by zero and leaves every
// pull that is used exactly as it was.
VELTRISA_ALSO_FOR_AVX2
void computePulls(Pulls& p, int first, double xi, double yi, double G)
{
    for (int j = first; j < first + kGroup; ++j) {
        double dx = xi - p.x[j];
        double dy = yi - p.y[j];
        double r = std::sqrt(dx * dx + dy * dy);
        double d = r < kMergeDistance ? kMergeDistance : r;
        double ux = (p.x[j] - xi) / d;
        double uy = (p.y[j] - yi) / d;
        p.r[j] = r;
        p.dvx[j] = p.m[j] * (ux * G) / (d * d);
        p.dvy[j] = p.m[j] * (uy * G) / (d * d);
    }
}

// Body i absorbs j and stays where it is: no centre of mass is formed.
void absorb(BodyTable& t, int i, int j, const SweepContext& ctx)
{
    ctx.canvas.point(t.mx[j], t.my[j], kBlack);
    Mass total = t.m[i] + t.m[j];
    double mi = static_cast<double>(t.m[i]);
    double mj = static_cast<double>(t.m[j]);
    t.vx[i] = (mi * t.vx[i] + mj * t.vx[j]) / static_cast<double>(total);
    t.vy[i] = (mi * t.vy[i] + mj * t.vy[j]) / static_cast<double>(total);
    t.m[i] = total;
    t.m[j] = 0;
    ctx.massesChanged();
    if (ctx.merged)
        ctx.merged(i, j);
}

// What body i's turn keeps while it feels the others.
struct Turn {
    int slot;
    int lane;
    RunningSum v;
    bool merged = false;  // whether i absorbed a body
};

// Merging is tested first, so two bodies at one point never take a pull.
// Only i's velocity changes; j feels i in its own turn. A merge works on the
// table's velocity, so the running sum is handed to it and taken back. Every
// lane holds a body as the turn begins, and each is felt once, so one that
// i absorbs is never felt again.
void feelLane(BodyTable& t, Turn& turn, int k, const Pulls& p, const SweepContext& ctx)
{
    if (k == turn.lane)
        return;
    if (p.r[k] < kMergeDistance) {
        int i = turn.slot;
        t.vx[i] = turn.v.x;
        t.vy[i] = turn.v.y;
        absorb(t, i, p.slot[k], ctx);
        turn.v = {t.vx[i], t.vy[i]};
        turn.merged = true;
    } else {
        turn.v.x = turn.v.x + p.dvx[k];
        turn.v.y = turn.v.y + p.dvy[k];
    }
}

// The pulls of a group of bodies are worked out in one go, where the divider
// takes four at a time, and then merged or summed one by one in slot order,
// since each sum is rounded in turn and a merge changes i's velocity between
// two of them; the processor sums one group while it divides for the next.
// This is sound because nothing a later group's pulls read changes in an
// earlier group's merges: positions move only in advance, and a merge
// changes the masses of i and of the body absorbed, nothing else. The sums
// stay out of the table, where each would wait for the last one's store.
// Tells whether i absorbed a body.
bool feelOthers(BodyTable& t, int i, Pulls& p, const SweepContext& ctx)
{
    Turn turn{i, p.lane[i], {t.vx[i], t.vy[i]}};
    for (int first = 0; first < p.lanes; first += kGroup) {
        computePulls(p, first, t.mx[i], t.my[i], ctx.G);
        int end = std::min(first + kGroup, p.lanes);
        for (int k = first; k < end; ++k)
            feelLane(t, turn, k, p, ctx);
    }
    t.vx[i] = turn.v.x;
    t.vy[i] = turn.v.y;
    return turn.merged;
}

// An edge itself still counts as inside.
bool hasLeft(double x, double y, Extent window)
{
    return x < 0 || y < 0 || x > window.width || y > window.height;
}

void advance(BodyTable& t, int i, const SweepContext& ctx)
{
    Rgb colour = massColour(t.m[i]);
    ctx.canvas.point(t.mx[i], t.my[i], kBlack);
    t.mx[i] = t.mx[i] + t.vx[i];
    t.my[i] = t.my[i] + t.vy[i];
    if (hasLeft(t.mx[i], t.my[i], ctx.window)) {
        t.m[i] = 0;
        ctx.massesChanged();
        if (ctx.left)
            ctx.left(i);
        return;
    }
    ctx.canvas.point(t.mx[i], t.my[i], colour);
}

}  // namespace

// A turn changes the table only in slot i and in the slots i absorbs, which
// are empty from then on. Taking slot i again keeps the pulls' copy true;
// after a merge or a body leaving, the lanes are laid out again for the
// bodies that are left.
void sweepBodies(BodyTable& t, const SweepContext& ctx)
{
    Pulls p;
    layOutLanes(p, t);
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        if (t.m[i] == 0)
            continue;
        bool merged = feelOthers(t, i, p, ctx);
        advance(t, i, ctx);
        if (merged || t.m[i] == 0)
            layOutLanes(p, t);
        else
            takeSlot(p, t, i);
    }
}

}  // namespace sim
