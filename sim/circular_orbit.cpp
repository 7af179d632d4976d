#include "sim/circular_orbit.h"

#include <cmath>

#include "sim/mass_moments.h"

namespace sim {

namespace {

// Below this distance from the centre of gravity no orbit direction exists.
constexpr double kLeastRadius = 0.0001;
// The angle constants are these decimals exactly, not pi to full precision.
constexpr double kHalfTurn = 3.14159265;
constexpr double kQuarterTurn = 1.570796325;

}  // namespace

std::optional<Velocity> circularOrbitVelocity(const BodyTable& t, int s, double G)
{
    MassMoments sums = sumMassMoments(t);
    double M = sums.mass;
    if (M == 0)
        return std::nullopt;
    double dx = t.mx[s] - sums.sx / M;
    double dy = sums.sy / M - t.my[s];  // measured upwards
    double r = std::sqrt(dx * dx + dy * dy);
    if (r < kLeastRadius)
        return std::nullopt;
    double v = std::sqrt(G * M / r);
    // Straight above or below the centre dy / dx has no value; the direction
    // is then straight up or down.
    double theta = dx != 0 ? std::atan(dy / dx) : (dy > 0 ? kQuarterTurn : -kQuarterTurn);
    if (dx < 0)
        theta = theta + kHalfTurn;
    return Velocity{std::cos(theta + kQuarterTurn) * v, std::sin(theta + kQuarterTurn) * (-v)};
}

}  // namespace sim
