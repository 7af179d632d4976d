#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "golden_table.h"
#include "place_body.h"
#include "sim/body_sweep.h"
#include "sim/launch_gesture.h"
#include "sim/mass_sort.h"
#include "sim/recentring.h"
#include "sim/start_scene.h"
#include "sweep_audit.h"

// One fixed run of the core, pinned bit for bit: the start-up scene with a
// few more bodies, a merge in the first tick and two later ones, a body that
// leaves the window, a launch with its band, recentring every 100
// ticks as the recentring timer does at its first interval, and a sort. The
// table it ends with is written out exactly, every value as a hexadecimal
// float. A refactor of the tick, the merges, recentring, sorting or the
// launch must leave it as it is. A change to their arithmetic changes it:
// then update the expected text on purpose, from the failure message, and
// say in the commit why the trajectory had to change.
//
// The run uses only +, -, *, / and sqrt, which IEEE 754 rounds the same
// everywhere, and the core is built so that a * b + c is never fused into
// one step (-ffp-contract=off, in sim/CMakeLists.txt) and sums are never
// reordered (no -ffast-math), so every optimisation level, the sanitizer
// build and a build for a processor with FMA give the same bits.
namespace {

constexpr sim::Extent kWindow{7695, 7785};
constexpr double kG = 100;
constexpr int kTicks = 1000;
constexpr int kTicksPerRecentring = 100;
constexpr int kLaunchPressTick = 150;
constexpr int kLaunchReleaseTick = 160;
constexpr int kSortTick = 300;

void addBodies(sim::BodyTable& t)
{
    place(t, 3, 30, 1000, 1000, 0.5, 0.25);  // absorbs slot 4 in the first tick
    place(t, 4, 5, 1005, 1003, -1, 0);
    place(t, 5, 7, 6000, 2000, 1, 0);  // meets slot 6 later
    place(t, 6, 12, 6300, 2000, -1, 0.125);
    place(t, 7, 3, 7600, 4000, 2, 0);     // leaves through the right edge
    place(t, 8, 2, 3000, 6500, 0, -1.5);  // takes in a light body late in the run
}

std::string describe(const sim::BodyTable& t, long massChanges)
{
    return "mass list rewritten " + std::to_string(massChanges) + " times\n" + describeTable(t);
}

std::string runGolden()
{
    sim::BodyTable table;
    NullCanvas canvas;
    sim::LaunchGesture gesture;
    long massChanges = 0;
    sim::SweepContext context{kG, kWindow, canvas, [&] { ++massChanges; }};

    sim::buildStartScene(table, kWindow, kG);
    addBodies(table);
    for (int tick = 1; tick <= kTicks; ++tick) {
        if (tick == kLaunchPressTick) {
            gesture.press(2000, 6000, canvas);
            gesture.move(2100, 5900);
        }
        if (tick == kLaunchReleaseTick)
            gesture.release(table, 2150, 5950, canvas);
        gesture.refreshBand(canvas);
        if (tick % kTicksPerRecentring == 0)
            sim::recentre(table, kWindow, canvas);
        if (tick == kSortTick)
            sim::sortByMass(table);
        sim::sweepBodies(table, context);
    }
    return describe(table, massChanges);
}

TEST(GoldenRun, TheFixedSceneEndsInExactlyTheTableItAlwaysHas)
{
    const std::string expected = std::string("mass list rewritten 4 times\n") + kGoldenTable;
    EXPECT_EQ(runGolden(), expected);
}

}  // namespace
