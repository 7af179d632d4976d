#include "sound/body_pulls.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Body {
    int slot;
    sim::Mass m;
    double x;
    double y;
};

struct PullsCase {
    const char* name;
    std::vector<Body> bodies;
    std::vector<double> expected;  // of slots 1, 2, 3
};

// G m / r², each body pulled by all the others where they stand.
TEST(BodyPulls, AreEachBodysAccelerationFromAllTheOthers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const PullsCase cases[] = {
        {"two bodies: each feels the other's mass",
         {{1, 1, 0, 0}, {2, 3, 100, 0}},
         {0.03, 0.01, 0}},
        {"three in a line: the middle one is pulled both ways alike",
         {{1, 1, 0, 0}, {2, 1, 100, 0}, {3, 1, 200, 0}},
         {0.0125, 0, 0.0125}},
        {"three at right angles: the pulls add as vectors",
         {{1, 1, 0, 0}, {2, 1, 100, 0}, {3, 1, 0, 100}},
         {0.01 * std::sqrt(2.0), 0.01 * std::hypot(1 + 0.5 / std::sqrt(2.0), 0.5 / std::sqrt(2.0)),
          0.01 * std::hypot(1 + 0.5 / std::sqrt(2.0), 0.5 / std::sqrt(2.0))}},
        {"closer than merging: as if at the merging distance",
         {{1, 1, 0, 0}, {2, 1, 5, 0}},
         {1, 1, 0}},
        {"at one point: no pull either way", {{1, 1, 7, 7}, {2, 1, 7, 7}}, {0, 0, 0}},
        {"an empty slot and one at no place pull nothing and feel nothing",
         {{1, 1, 0, 0}, {2, 0, 100, 0}, {3, 1, nan, 0}},
         {0, 0, 0}},
    };
    for (const PullsCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::BodyTable t;
        for (const Body& b : c.bodies) {
            t.m[b.slot] = b.m;
            t.mx[b.slot] = b.x;
            t.my[b.slot] = b.y;
        }
        std::array<double, sim::kSlotCount> pulls = sound::bodyPulls(t, 100);
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(pulls[k], c.expected[k - 1], 1e-12) << "slot " << k;
    }
}

}  // namespace
