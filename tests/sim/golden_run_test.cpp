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
constexpr int kFullSkyTicks = 200;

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

// Every slot holds a body, so every group of slots whose pulls the sweep
// works out together is pinned, the last one and its padding too. In the
// first tick three pairs merge across the bounds of those groups (slot 7
// with 8, 15 with 16, 1 with 50), so a pull worked out before a merge and
// summed after it shows; the heavy body in slot 26 brings more merges and
// throws bodies out later, and 40 are still there at the end.
void fillEverySlot(sim::BodyTable& t)
{
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        int column = (k - 1) % 10;
        int row = (k - 1) / 10;
        double vx = ((k * 37) % 11 - 5) * 0.125;
        double vy = ((k * 53) % 7 - 3) * 0.25;
        place(t, k, 1 + (k * k * 7) % 200, 400 + column * 700, 600 + row * 1400, vx, vy);
    }
    t.m[26] = 1500;
    place(t, 8, 40, t.mx[7] + 4, t.my[7] + 3, 0.5, -0.5);
    place(t, 16, 3, t.mx[15] - 2, t.my[15] + 6, 0, 1);
    place(t, 50, 90, t.mx[1] + 7, t.my[1] - 1, -0.25, 0);
}

std::string runFullSky()
{
    sim::BodyTable table;
    NullCanvas canvas;
    long massChanges = 0;
    sim::SweepContext context{kG, kWindow, canvas, [&] { ++massChanges; }};
    fillEverySlot(table);
    for (int tick = 1; tick <= kFullSkyTicks; ++tick)
        sim::sweepBodies(table, context);
    return describe(table, massChanges);
}

constexpr const char* kFullSkyTable = R"(mass list rewritten 10 times
1: 98 0x1.2edd05c1ebdcp+10 0x1.3efe96368b5a5p+10 0x1.96463a70d7bf9p+3 0x1.a68d66da39058p+3
2: 29 0x1.e648f1f236646p+10 0x1.5dd59088475f2p+10 0x1.10ff4bc06f90bp+3 0x1.8c4c4048a472dp+0
3: 64 0x1.1e665c7c2ea1dp+11 0x1.131ed993dc8fbp+11 -0x1.0d56c37611842p+2 0x1.4baf6fdefe823p+4
4: 113 0x1.acf712d7a2ec5p+11 0x1.050541c1cbd31p+11 0x1.a0459ba183492p+2 0x1.cff475bf5f9fdp+3
5: 176 0x1.d5e67377760d6p+11 0x1.cdac7c7ac7fa5p+11 -0x1.5687fede8ef3cp+2 0x1.5195c74e9b121p+5
6: 53 0x1.86c29a85e895cp+11 0x1.eb0f1c73375abp+10 -0x1.293437d00ff0ep+3 0x1.364a49db43f5p+4
7: 184 0x1.dff6c07e4ebbp+11 0x1.55d20f92082bap+10 -0x1.8b713d164fc81p+3 0x1.fca7feb82ea78p+2
8: 0 0x1.1fcp+12 0x1.2d8p+9 0x1p-1 -0x1p-1
9: 168 0x1.ae4c7a3dfb236p+12 0x1.694fb8f4d9812p+10 0x1.e5a738098204ap+3 0x1.4950ed66b247cp+3
10: 0 -0x1.7880c24ed92bp+4 0x1.b792ff0e86579p+9 -0x1.6960fd5ad694ep+7 0x1.7c839c1492f5cp+1
11: 48 0x1.ccfda5dfc2af2p+10 0x1.fe6dc039ee468p+10 0x1.518ee6e53ca3bp+4 -0x1.324c8395b1a99p+4
12: 9 0x1.72c8ea2eb8a0cp+11 0x1.5dac3f3de814cp+8 0x1.73928317ad193p+3 -0x1.0e38fe91afebfp+5
13: 184 0x1.1acc3109274bcp+11 0x1.6eec35753e99fp+11 -0x1.65acac0b2a632p+3 0x1.3517c61378152p+1
14: 173 0x1.94bdcddda50bp+10 0x1.5e472d568c8ap+10 -0x1.028ba9b67fd74p+4 0x1.04ba94189e20ep+3
15: 179 0x1.7ab8b9cb161f8p+11 0x1.c0a80ef541fe6p+11 0x1.6e7d8fd3ba23fp+3 0x1.6a2bccd378181p+2
16: 0 0x1.8fcp+11 0x1.f58p+10 0x0p+0 0x1p+0
17: 24 0x1.c5c1b1cebd732p+11 0x1.6b6b0910d65edp+11 0x1.7618168688e8p-1 0x1.083a346a57ceep+1
18: 69 0x1.40207ca1d76a6p+12 0x1.394fa49df48a9p+11 0x1.6c3f7c8259c03p+1 0x1.580f3ae9b1285p+2
19: 128 0x1.1a7aa94571381p+12 0x1.62d79a6b4a9dcp+11 -0x1.ff40860ff7cc7p+4 0x1.8a16d2c801486p+4
20: 1 0x1.36299e9c66dbep+12 0x1.2998dcf95faa2p+11 -0x1.413e7ac59ac16p+4 0x1.238881389e318p+3
21: 88 0x1.2de9ee21276c3p+12 0x1.c599ea24a3e8ep+11 0x1.690d4e3210f7ap+5 0x1.0828353c19a16p+1
22: 0 0x1.73ba10d5451fcp+12 -0x1.3d40df8d4386bp+5 0x1.fbaf9989c6946p+5 -0x1.c2d8e0dffd516p+5
23: 104 0x1.81975eb20008ap+11 0x1.449a79ac4899ap+11 0x1.ff2293457fedbp+3 -0x1.91eb52e8164d9p+1
24: 33 0x1.95a8e3477b1c8p+11 0x1.103a8bd704f11p+9 -0x1.714d32b73e0e2p+0 -0x1.609207e3b234ap+4
25: 1676 0x1.4f8e2835bec19p+10 0x1.b5e598dabebd7p+10 -0x1.6218906f89518p+3 -0x1.75fc988d13883p+3
26: 0 0x1.dd74af28b707fp+11 0x1.aca32c4c2a369p+11 -0x1.daf43f78d5127p+4 -0x1.e5c64da881242p+3
27: 0 0x1.986699c2da836p+9 0x1.f6557580056dfp+12 -0x1.5464adfa6cfcdp+6 0x1.fd75271828ad6p+7
28: 89 0x1.bb64ef1049864p+11 0x1.a2e0184d5f3bbp+11 -0x1.10d75b8858c59p+3 0x1.c2b0573eb754ap-1
29: 88 0x1.35b9391330bf8p+12 0x1.a024769b0c298p+11 -0x1.2faa0ca35c211p+3 0x1.1e3eb6ad0c9e8p-3
30: 101 0x1.56593409fccefp+12 0x1.930356f5f69c6p+11 -0x1.8191ccc120d1fp+3 0x1.09f3b3fd98326p+1
31: 128 0x1.6fcb895e3d181p+12 0x1.85246c5fc8ddfp+11 0x1.29924d5ba5e61p+6 -0x1.166489b9ff47cp+5
32: 169 0x1.24d306fef112p+11 0x1.5178ab22351b9p+11 0x1.adb8fa42d6a2ap+4 -0x1.0a484e051d60ep+5
33: 192 0x1.4881347927d15p+11 0x1.3ffd1ff9584a8p+11 0x1.a13dce68d1f1cp+3 -0x1.62aad3d5c0009p+5
34: 93 0x1.a8a530ddcb7cep+11 0x1.ecb13ac2661bdp+11 0x1.e55eb138dd517p+2 -0x1.f0a724f10fb01p+2
35: 0 0x1.1f162ee3d76c5p+12 -0x1.3378b98d426ccp+5 0x1.8cc542f8a8e67p+4 -0x1.160a57b8f4f5ap+6
36: 73 0x1.2855ed8ffea5fp+10 0x1.68f443036a7cfp+11 -0x1.b9f680f5fdd57p+4 -0x1.27fd737939acdp+4
37: 184 0x1.cf221edb1fd71p+11 0x1.c44e62ff33937p+11 0x1.86c28a1006706p+0 -0x1.54723d00d5025p+3
38: 109 0x1.db7630a04fbadp+11 0x1.e8ef7dab36f53p+11 -0x1.03c173b3df03cp+4 -0x1.c5e7f9cd3880ep+3
39: 48 0x1.1062d92c834efp+12 0x1.04b0518f92c73p+12 -0x1.0392165cd38ap+4 -0x1.b16526889eb5fp+2
40: 1 0x1.63b98556473e3p+12 0x1.1a52ea95bcbep+12 -0x1.451b9d75ee7cap+3 -0x1.f4fa8afcf794bp+1
41: 0 0x1.b0a7a71a840ddp+10 0x1.2356843eaa039p+12 0x1.5d9a2da6bebb7p+4 -0x1.5cd50c41fec34p+5
42: 149 0x1.739b46013b3c8p+9 0x1.59fa05dd8468ep+12 -0x1.1e95a7434d5c7p+1 -0x1.8592b69af7a4ep+2
43: 144 0x1.305630dcc716cp+11 0x1.2bd862793b9p+12 0x1.4b6229fabdf67p+1 -0x1.711c4c7f171bcp+4
44: 153 0x1.4d2ec9b6219c8p+12 0x1.086af096b7605p+12 0x1.0a9609265e332p+6 -0x1.0d3a42e5e5256p+5
45: 176 0x1.c47501c9a237cp+10 0x1.5071044359292p+12 -0x1.e4cb9f8cca806p+3 -0x1.610d9d06b8edfp+1
46: 13 0x1.99db40deb7d35p+11 0x1.3a4e28d73357ep+12 -0x1.90ffbe04b8ef3p+2 -0x1.9e3bd82bc1d5dp+3
47: 193 0x1.0cbcb0fc6ad38p+12 0x1.469b4b1c3573cp+12 -0x1.5ce8cd4ef8c66p+3 -0x1.952adf09574dfp+3
48: 0 0x1.20fdb2985b548p+12 0x1.5cf632fb4232ap+12 -0x1.89eca2423d5cap+4 -0x1.8c9e3850bef06p+3
49: 8 0x1.31cadb36fbcd1p+12 0x1.51d506ba6153ap+12 -0x1.8be6f610405c6p+3 -0x1.f36914733095p+2
50: 0 0x1.97p+8 0x1.2b8p+9 -0x1p-2 0x0p+0
)";

TEST(GoldenRun, AFullSkyEndsInExactlyTheTableItAlwaysHas)
{
    EXPECT_EQ(runFullSky(), kFullSkyTable);
}

}  // namespace
