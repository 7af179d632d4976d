#include "sim/body_sweep.h"

#include <cmath>

#include "sim/mass_colour.h"

namespace sim {

namespace {

constexpr double kMergeDistance = 10;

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
}

// Only i's velocity changes; j feels i in its own turn.
void pull(BodyTable& t, int i, int j, double r, double G)
{
    double ux = (t.mx[j] - t.mx[i]) / r;
    double uy = (t.my[j] - t.my[i]) / r;
    double mj = static_cast<double>(t.m[j]);
    t.vx[i] = t.vx[i] + mj * (ux * G) / (r * r);
    t.vy[i] = t.vy[i] + mj * (uy * G) / (r * r);
}

// Merging is tested first, so two bodies at one point never divide by zero.
void feelOthers(BodyTable& t, int i, const SweepContext& ctx)
{
    for (int j = kFirstSlot; j <= kLastSlot; ++j) {
        if (j == i || t.m[j] == 0)
            continue;
        double dx = t.mx[i] - t.mx[j];
        double dy = t.my[i] - t.my[j];
        double r = std::sqrt(dx * dx + dy * dy);
        if (r < kMergeDistance)
            absorb(t, i, j, ctx);
        else
            pull(t, i, j, r, ctx.G);
    }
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
        return;
    }
    ctx.canvas.point(t.mx[i], t.my[i], colour);
}

}  // namespace

void sweepBodies(BodyTable& t, const SweepContext& ctx)
{
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        if (t.m[i] == 0)
            continue;
        feelOthers(t, i, ctx);
        advance(t, i, ctx);
    }
}

}  // namespace sim
