#include "sim/body_sweep.h"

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

constexpr double kMergeDistance = 10;

// The slots as the pulls see them are padded to whole vectors of four
// doubles, so the vectorised loop has no scalar tail; the padding, slot 0
// and the body's own slot get values that are never used.
constexpr int kLanes = 4;
constexpr int kPaddedSlots = (kSlotCount + kLanes - 1) / kLanes * kLanes;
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
// exactly as the scalar ones do, so the bits are the same.
VELTRISA_ALSO_FOR_AVX2
void computePulls(Pulls& p, double xi, double yi, double G)
{
    for (int j = 0; j < kPaddedSlots; ++j) {
        double dx = xi - p.x[j];
        double dy = yi - p.y[j];
        double r = std::sqrt(dx * dx + dy * dy);
        double ux = (p.x[j] - xi) / r;
        double uy = (p.y[j] - yi) / r;
        p.r[j] = r;
        p.dvx[j] = p.m[j] * (ux * G) / (r * r);
        p.dvy[j] = p.m[j] * (uy * G) / (r * r);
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
        ctx.merged(i);
}

// Merging is tested first, so two bodies at one point never take a pull;
// the quotient by zero the first phase worked out for them goes unused.
// Only i's velocity changes; j feels i in its own turn. The sums are kept
// out of the table, where each would wait for the last one's store, and
// handed back for a merge, which works on the table's.
void feelInTurn(BodyTable& t, int i, const Pulls& p, const SweepContext& ctx)
{
    double vx = t.vx[i];
    double vy = t.vy[i];
    for (int j = kFirstSlot; j <= kLastSlot; ++j) {
        if (j == i || t.m[j] == 0)
            continue;
        if (p.r[j] < kMergeDistance) {
            t.vx[i] = vx;
            t.vy[i] = vy;
            absorb(t, i, j, ctx);
            vx = t.vx[i];
            vy = t.vy[i];
        } else {
            vx = vx + p.dvx[j];
            vy = vy + p.dvy[j];
        }
    }
    t.vx[i] = vx;
    t.vy[i] = vy;
}

// Two phases, so that the divider's work can go four pulls at a time: first
// every pull on i, in one loop without branches the compiler vectorises; then
// the merges and the sums in slot order, one by one, since each sum is
// rounded in turn and a merge changes i's velocity between two of them.
// Splitting is sound because nothing the first phase reads for a later slot
// changes in the second: positions move only in advance, and a merge changes
// the masses of i and of the slot absorbed, nothing else.
void feelOthers(BodyTable& t, int i, Pulls& p, const SweepContext& ctx)
{
    computePulls(p, t.mx[i], t.my[i], ctx.G);
    feelInTurn(t, i, p, ctx);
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

// A turn changes the table only in slot i and in the slots i absorbs.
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
