#include <cstdint>
#include <ios>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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

// The line drawn for each slot that is not all zeros; a slot left out is
// all zeros.
std::string describe(const sim::BodyTable& t, long massChanges)
{
    std::ostringstream out;
    out << std::hexfloat << "mass list rewritten " << massChanges << " times\n";
    for (int k = 0; k < sim::kSlotCount; ++k) {
        if (t.m[k] == 0 && t.mx[k] == 0 && t.my[k] == 0 && t.vx[k] == 0 && t.vy[k] == 0)
            continue;
        out << k << ": " << t.m[k] << ' ' << t.mx[k] << ' ' << t.my[k] << ' ' << t.vx[k] << ' '
            << t.vy[k] << '\n';
    }
    return out.str();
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
    const std::string expected = R"(mass list rewritten 4 times
1: 100 0x1.f40de8f36c424p+11 0x1.1a65d845669a6p+12 -0x1.bf6b2960d8f0ep-3 -0x1.413c7c193b7b9p-1
2: 35 0x1.b52b2e30c47c7p+10 0x1.167a5141a1f5fp+11 0x1.595a6c699391fp-1 0x1.5bb133a991ec9p-1
3: 19 0x1.b3434356079cbp+12 0x1.b942943b4ac5cp+11 -0x1.42015e7697eep-5 0x1.d6dec8ebad507p-1
4: 3 0x1.0060d91da075ap+12 0x1.2d74bca4c645dp+12 0x1.b80486611c256p-3 0x1.b0994d56de34bp+2
5: 1 0x1.fbf88d130a74fp+10 0x1.c9e88b7de5e0cp+11 -0x1.a8a8653e2d192p+0 0x1.390eb3301b2b1p+0
6: 0 0x1.b12b33f622c82p+11 0x1.4e16ee0800466p+12 0x1.c4b21df481539p+2 -0x1.8d1f773244f7bp+1
7: 0 0x1.e10d5c459f46dp+12 0x1.f3f4400927ed8p+11 0x1.f424a8b9175f1p+0 -0x1.db6cf642cd25ep-7
8: 0 0x1.81a7a0d201324p+12 0x1.f5f5409b18829p+10 0x1.b9962e0350be5p+3 0x1.33126885b311dp+1
)";
    EXPECT_EQ(runGolden(), expected);
}

}  // namespace
