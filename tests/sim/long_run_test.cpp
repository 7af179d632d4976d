#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "run_length.h"
#include "sim/body_sweep.h"
#include "sim/mass_colour.h"
#include "sim/recentring.h"
#include "sweep_audit.h"

namespace {

constexpr sim::Extent kWindow{7695, 7785};
constexpr double kG = 100;
constexpr sim::Mass kHeaviest = 1'000'000;
// Recentring at its default interval of 1000 ms comes every 100 ticks.
constexpr long kTicksPerRecentring = 100;
// Often enough for the sky to stay crowded: bodies leave within tens of
// ticks near the heavy ones.
constexpr long kTicksPerRefill = 10;

// Bodies of random mass (most light, a few up to 10^6), anywhere in the
// window, on its edges, just outside, on top of one another or a few twips
// apart, at random speeds from rest to fast.
class RandomSky {
public:
    explicit RandomSky(std::uint64_t seed) : rng_(seed) {}

    // Puts a new body into every empty slot.
    void fill(sim::BodyTable& t)
    {
        for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
            if (t.m[k] != 0)
                continue;
            t.m[k] = static_cast<sim::Mass>(std::exp(uniform(0, std::log(kHeaviest))));
            place(t, k);
            double speed = pick({0.0, 0.1, 2.0, 50.0});
            t.vx[k] = uniform(-speed, speed);
            t.vy[k] = uniform(-speed, speed);
        }
    }

private:
    void place(sim::BodyTable& t, int k)
    {
        t.mx[k] = uniform(0, kWindow.width);
        t.my[k] = uniform(0, kWindow.height);
        int j = std::uniform_int_distribution<int>(sim::kFirstSlot, sim::kLastSlot)(rng_);
        switch (std::uniform_int_distribution<int>(0, 5)(rng_)) {
        case 0:  // on an edge
            t.mx[k] = pick({0.0, kWindow.width});
            break;
        case 1:  // just outside
            t.my[k] = pick({-0.5, kWindow.height + 0.5});
            break;
        case 2:  // on top of another body, or where one was
            t.mx[k] = t.mx[j];
            t.my[k] = t.my[j];
            break;
        case 3:  // a few twips from another
            t.mx[k] = t.mx[j] + uniform(-12, 12);
            t.my[k] = t.my[j] + uniform(-12, 12);
            break;
        default:  // anywhere inside
            break;
        }
    }

    double uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }
    double pick(std::initializer_list<double> values)
    {
        auto at = std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng_);
        return *(values.begin() + at);
    }

    std::mt19937_64 rng_;
};

// One tick of the core, checked: each mass event is one merge or one
// removal, the total drops only by the removed bodies, and afterwards every
// body is finite and inside the window.
std::optional<std::string> checkedTick(sim::BodyTable& t, sim::Canvas& canvas)
{
    sim::Mass before = totalMass(t);
    SweepAudit audit(t, kWindow);
    sim::sweepBodies(t, {.G = kG, .window = kWindow, .canvas = canvas, .massesChanged = [&] {
                             audit.massesChanged();
                         }});
    if (audit.fault())
        return audit.fault();
    if (totalMass(t) != before - audit.carriedOut()) {
        std::ostringstream out;
        out << "the total mass went from " << before << " to " << totalMass(t) << " but only "
            << audit.carriedOut() << " left the window";
        return out.str();
    }
    if (std::optional<std::string> fault = tableFault(t))
        return fault;
    return outsideFault(t, kWindow);
}

class LongRun : public ::testing::TestWithParam<std::uint64_t> {};

// Fifty random bodies; the sky is recentred every 100 ticks and its empty
// slots filled anew every 10, so that merges and departures go on for the
// whole run.
// VELTRISA_LONG_RUN_TICKS sets the length (make sanitize runs 100,000).
TEST_P(LongRun, EveryTickKeepsMassesWholeBodiesFiniteAndTheTotalAccountedFor)
{
    const std::uint64_t seed = GetParam();
    const long ticks = runLength("VELTRISA_LONG_RUN_TICKS", 10'000);
    RandomSky sky(seed);
    sim::BodyTable t;
    sky.fill(t);
    NullCanvas canvas;
    for (long tick = 1; tick <= ticks; ++tick) {
        std::optional<std::string> fault = checkedTick(t, canvas);
        if (!fault && tick % kTicksPerRecentring == 0) {
            sim::Mass before = totalMass(t);
            sim::recentre(t, kWindow, canvas);
            fault = totalMass(t) == before ? tableFault(t) : "recentring changed a mass";
        }
        if (tick % kTicksPerRefill == 0)
            sky.fill(t);
        ASSERT_EQ(fault, std::nullopt) << "seed " << seed << ", tick " << tick << " of " << ticks;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRun, ::testing::Values(1u, 2u, 3u, 4u, 5u));

TEST(Extremes, FiftyBodiesAtOnePointMergeIntoSlotOneInOneTick)
{
    sim::BodyTable t;
    sim::Mass total = 0;
    double px = 0;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        t.m[k] = k * 1000;
        t.mx[k] = 3000;
        t.my[k] = 4000;
        t.vx[k] = k % 2 == 0 ? 0.5 : -0.25;
        total += t.m[k];
        px += static_cast<double>(t.m[k]) * t.vx[k];
    }
    NullCanvas canvas;
    ASSERT_EQ(checkedTick(t, canvas), std::nullopt);
    EXPECT_EQ(t.m[1], total);
    for (int k = 2; k <= sim::kLastSlot; ++k)
        EXPECT_EQ(t.m[k], 0) << "slot " << k;
    EXPECT_NEAR(t.vx[1], px / static_cast<double>(total), 1e-12) << "momentum is kept";
    EXPECT_DOUBLE_EQ(t.mx[1], 3000 + t.vx[1]);
}

// Masses are 64-bit: far past the range of a 32-bit number a body is still
// white and merges add exactly.
TEST(Extremes, MassesPastTwoToTheThirtyFirstMergeExactlyAndAreWhite)
{
    const sim::Mass big = (sim::Mass{1} << 31) + 7;
    sim::BodyTable t;
    t.m[1] = big;
    t.mx[1] = 3000;
    t.my[1] = 3000;
    t.m[2] = big + 1;
    t.mx[2] = 3005;
    t.my[2] = 3000;
    RecordingCanvas canvas;
    ASSERT_EQ(checkedTick(t, canvas), std::nullopt);
    EXPECT_EQ(t.m[1], 2 * big + 1);
    EXPECT_EQ(sim::massColour(t.m[1]), sim::kWhite);
    ASSERT_FALSE(canvas.points.empty());
    EXPECT_EQ(canvas.points.back().colour, sim::kWhite);
}

TEST(Extremes, ABodyCarriedFarOutsideByRecentringGoesAtTheNextTick)
{
    sim::BodyTable t;
    // Nearly all the mass sits far beyond the right edge, so recentring
    // pulls the whole system far to the left.
    t.m[1] = 1'000'000;
    t.mx[1] = 1e9;
    t.my[1] = 4000;
    t.m[2] = 1;
    t.mx[2] = 4000;
    t.my[2] = 4000;
    NullCanvas canvas;
    sim::recentre(t, kWindow, canvas);
    ASSERT_LT(t.mx[2], -1e8);
    ASSERT_EQ(tableFault(t), std::nullopt);
    ASSERT_EQ(checkedTick(t, canvas), std::nullopt);
    EXPECT_EQ(t.m[2], 0);
    EXPECT_EQ(t.m[1], 1'000'000) << "the heavy body is now at the centre";
}

}  // namespace
