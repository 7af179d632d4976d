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

// The pulls on a body are worked out for a group of slots at a time, two
// vectors of four doubles; the slots as the pulls see them are padded to
// whole groups, so the vectorised loop has no scalar tail. Slot 0, the
// padding and the body's own slot get values that are never used.
constexpr int kGroup = 8;
constexpr int kPaddedSlots = (kSlotCount + kGroup - 1) / kGroup * kGroup;
using PaddedSlots = std::array<double, kPaddedSlots>;

// Where each slot's body is and what it weighs, as the pulls read them, and
// what one body feels from each slot: the distance, and the steps the body's
// velocity takes if that slot pulls it. One object, so the compiler sees that
// what the pulls write never overlaps what they read. It lasts the sweep and
// follows the table slot by slot as each body's turn ends; an emptied slot
// may keep a stale copy, unused, since every walk tests the table's mass.
struct Pulls {
    alignas(32) PaddedSlots x;
    alignas(32) PaddedSlots y;
    alignas(32) PaddedSlots m;
    alignas(32) PaddedSlots r;
    alignas(32) PaddedSlots dvx;
    alignas(32) PaddedSlots dvy;
};

// Body i's velocity as its pulls are summed, kept out of the table.
struct RunningSum {
    double x;
    double y;
};

void takeSlot(Pulls& p, const BodyTable& t, int j)
{
    p.x[j] = t.mx[j];
    p.y[j] = t.my[j];
    p.m[j] = static_cast<double>(t.m[j]);
}

Pulls pullsFor(const BodyTable& t)
{
    Pulls p;
    for (int j = 0; j < kSlotCount; ++j)
        takeSlot(p, t, j);
    for (int j = kSlotCount; j < kPaddedSlots; ++j) {
        p.x[j] = 0;
        p.y[j] = 0;
        p.m[j] = 0;
    }
    return p;
}

// Every operation, and its order, is the one a single pull takes on its own:
// packed square roots, divisions, products and differences round each lane
// exactly as the scalar ones do, so the bits are the same. A slot closer
// than the merge distance never pulls, it is merged, and it may be at the
// very point, as the body's own slot always is: dividing by at least the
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

// Merging is tested first, so two bodies at one point never take a pull.
// Only i's velocity changes; j feels i in its own turn. A merge works on the
// table's velocity, so the running sum is handed to it and taken back.
void feelSlot(BodyTable& t, int i, int j, const Pulls& p, RunningSum& v, const SweepContext& ctx)
{
    if (j == i || t.m[j] == 0)
        return;
    if (p.r[j] < kMergeDistance) {
        t.vx[i] = v.x;
        t.vy[i] = v.y;
        absorb(t, i, j, ctx);
        v = {t.vx[i], t.vy[i]};
    } else {
        v.x = v.x + p.dvx[j];
        v.y = v.y + p.dvy[j];
    }
}

// The pulls of a group of slots are worked out in one go, where the divider
// takes four at a time, and then merged or summed one by one in slot order,
// since each sum is rounded in turn and a merge changes i's velocity between
// two of them; the processor sums one group while it divides for the next.
// This is sound because nothing a later group's pulls read changes in an
// earlier group's merges: positions move only in advance, and a merge
// changes the masses of i and of the slot absorbed, nothing else. The sums
// stay out of the table, where each would wait for the last one's store.
void feelOthers(BodyTable& t, int i, Pulls& p, const SweepContext& ctx)
{
    double xi = t.mx[i];
    double yi = t.my[i];
    RunningSum v{t.vx[i], t.vy[i]};
    for (int first = 0; first < kPaddedSlots; first += kGroup) {
        computePulls(p, first, xi, yi, ctx.G);
        int end = std::min(first + kGroup, kLastSlot + 1);
        for (int j = std::max(first, kFirstSlot); j < end; ++j)
            feelSlot(t, i, j, p, v, ctx);
    }
    t.vx[i] = v.x;
    t.vy[i] = v.y;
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
// are empty from then on, so taking slot i again keeps the pulls' copy true.
void sweepBodies(BodyTable& t, const SweepContext& ctx)
{
    Pulls p = pullsFor(t);
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        if (t.m[i] == 0)
            continue;
        feelOthers(t, i, p, ctx);
        advance(t, i, ctx);
        takeSlot(p, t, i);
    }
}

}  // namespace sim
