#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "sim/body_sweep.h"
#include "sim/start_scene.h"
#include "sound_probe.h"

namespace {

using namespace soundtest;

// The steady part of a still scene's sound, after the voices faded in.
Stereo steadySound(const sound::SkySnapshot& sky, int followed = 0)
{
    sound::SkySynth synth;
    sound::SkySnapshot s = sky;
    s.followed = followed;
    renderTicks(synth, s, 10);
    return renderTicks(synth, s, 40);
}

TEST(Tone, PitchRisesWithSpeedWithinSevenSemitonesAndBelowTwoKilohertz)
{
    const std::vector<double> speeds{0, 0.5, 1, 2.27, 5, 10, 30, 100, 1e6};
    double lowest = 0;
    double previous = 0;
    for (double v : speeds) {
        double hz = strongestFrequency(mono(steadySound(pulledBody(3800, v, 1000))), 100, 2000);
        if (v == 0)
            lowest = hz;
        else
            EXPECT_GT(hz, previous) << "speed " << v;
        EXPECT_LT(hz, lowest * std::exp2(7.0 / 12)) << "speed " << v;
        EXPECT_LT(hz, 2000) << "speed " << v;
        previous = hz;
    }
}

TEST(Tone, BalanceFollowsXAcrossTheWindowWithEqualPower)
{
    struct Case {
        double share;  // of the width
        double lo;
        double hi;
    };
    const std::vector<Case> cases{
        {0, 0, 0.001},    {0.1, 0.01, 0.05}, {0.25, 0.1, 0.2}, {0.5, 0.495, 0.505},
        {0.75, 0.8, 0.9}, {0.9, 0.95, 0.99}, {1, 0.999, 1},
    };
    double centreEnergy = 0;
    double previous = -1;
    for (const Case& c : cases) {
        Stereo s = steadySound(pulledBody(c.share * kWindow.width, 2, 1000));
        double share = rightShare(s);
        EXPECT_GE(share, c.lo) << "x at " << c.share;
        EXPECT_LE(share, c.hi) << "x at " << c.share;
        EXPECT_GT(share, previous) << "x at " << c.share;
        previous = share;
        double e = energyLeft(s) + energyRight(s);
        if (c.share == 0.5) {
            centreEnergy = e;
        } else if (centreEnergy > 0) {
            EXPECT_NEAR(e / centreEnergy, 1, 0.03) << "x at " << c.share;
        }
    }
}

TEST(Tone, LoudnessFollowsAccelerationUpToACeiling)
{
    // Nearer the heavy body, a greater pull; nearest, the pull of a merge.
    const std::vector<double> distances{6000, 4000, 2000, 1000, 500, 200, 50, 12};
    double previous = 0;
    for (double d : distances) {
        double loudness = rms(steadySound(pulledBody(3800, 2, d, 100)));
        EXPECT_GT(loudness, previous * 1.01) << "at " << d;
        EXPECT_LT(loudness, 0.3) << "at " << d;
        previous = loudness;
    }
}

TEST(Tone, ABodyWithNoPullIsSilent)
{
    sound::SkySnapshot sky;
    sky.window = kWindow;
    sky.table.m[7] = 50;
    sky.table.mx[7] = 1000;
    sky.table.my[7] = 1000;
    sky.table.vx[7] = 3;
    EXPECT_EQ(peak(steadySound(sky)), 0);
}

TEST(Tone, TheFollowedBodyLeadsAndTheOthersAreQuieter)
{
    // Two bodies pulling each other equally, one far left, one far right.
    sound::SkySnapshot sky;
    sky.window = kWindow;
    for (int slot : {1, 2}) {
        sky.table.m[slot] = 1;
        sky.table.mx[slot] = slot == 1 ? 500 : kWindow.width - 500;
        sky.table.my[slot] = 3000;
    }
    EXPECT_NEAR(rightShare(steadySound(sky)), 0.5, 0.01);
    EXPECT_LT(rightShare(steadySound(sky, 1)), 0.15);
    EXPECT_GT(rightShare(steadySound(sky, 2)), 0.85);
}

// A body let go at rest above the sun falls in, faster and more strongly
// pulled each tick: its tone swells and rises without a jump. It is the
// followed one, so that the sun's tone, which its rising pitch meets on the
// way, is too quiet to beat with it.
TEST(Tone, AFallIntoTheSunSwellsSmoothly)
{
    sound::SkySnapshot sky;
    sky.window = kWindow;
    sim::buildStartScene(sky.table, kWindow, sky.G);
    sky.table.m[2] = 0;
    sky.table.m[3] = 1;
    sky.table.mx[3] = sky.table.mx[1];
    sky.table.my[3] = sky.table.my[1] - 3000;
    sky.followed = 3;
    sound::SkySynth synth;
    class NullCanvas : public sim::Canvas {
    public:
        void point(double, double, sim::Rgb) override {}
        void line(double, double, double, double, sim::Rgb) override {}
    } canvas;
    Stereo fall;
    while (sky.table.m[3] > 0) {
        sim::sweepBodies(sky.table, {sky.G, kWindow, canvas, [] {}});
        fall.append(renderTicks(synth, sky, 1));
        ASSERT_LT(fall.frames(), 2000u * kTickFrames) << "it never arrived";
    }
    // Loudness a tenth of a second at a time, from the end of the fade-in
    // to the merge: it grows, never by a jump.
    std::size_t block = kRate / 10;
    std::vector<double> loudness;
    for (std::size_t f = block; f + block <= fall.frames(); f += block)
        loudness.push_back(rms(fall.slice(f, f + block)));
    ASSERT_GT(loudness.size(), 5u);
    double loudest = 0;
    for (std::size_t k = 1; k < loudness.size(); ++k) {
        loudest = std::max(loudest, loudness[k - 1]);
        EXPECT_GE(loudness[k], loudest * 0.95) << "block " << k;
        EXPECT_LE(loudness[k], loudness[k - 1] * 1.5) << "block " << k;
    }
    EXPECT_GT(loudness.back(), 4 * loudness.front());
    std::size_t end = fall.frames();
    EXPECT_LE(largestStep(fall), largestStep(fall.slice(end - block, end)) * 1.05f);
}

// The start-up scene through one whole orbit of the planet, tick by tick.
class StartUpOrbit : public ::testing::Test {
protected:
    struct Window {
        double planetX;  // at the middle of the window
        double share;    // of the energy, on the right
    };

    static constexpr double kG = 100;
    static constexpr int kWindowTicks = 100;

    std::vector<Window> listen(int ticks)
    {
        sim::BodyTable table;
        sim::buildStartScene(table, kWindow, kG);
        sound::SkySynth synth;
        sound::SkySnapshot sky;
        sky.window = kWindow;
        sky.G = kG;
        std::vector<Window> windows;
        Stereo part;
        double middleX = 0;
        for (int t = 0; t < ticks; ++t) {
            sim::sweepBodies(table, {kG, kWindow, canvas_, [] {}});
            sky.tick = static_cast<std::uint64_t>(t);
            sky.table = table;
            part.append(renderTicks(synth, sky, 1));
            if (t % kWindowTicks == kWindowTicks / 2)
                middleX = table.mx[2];
            if (t % kWindowTicks == kWindowTicks - 1) {
                windows.push_back({middleX, rightShare(part)});
                part = Stereo{};
            }
        }
        return windows;
    }

    class NullCanvas : public sim::Canvas {
    public:
        void point(double, double, sim::Rgb) override {}
        void line(double, double, double, double, sim::Rgb) override {}
    } canvas_;
};

TEST_F(StartUpOrbit, LeansLeftThenRightAsThePlanetGoesRound)
{
    // r = H/4, v = sqrt(G M / r): one turn is 2 pi r / v ticks.
    double r = kWindow.height / 4;
    int orbit = static_cast<int>(2 * std::numbers::pi * r / std::sqrt(kG * 100 / r));
    std::vector<Window> windows = listen(orbit);
    double centre = kWindow.width / 2;
    int left = 0;
    int right = 0;
    std::size_t leftmost = 0;
    std::size_t rightmost = 0;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const Window& w = windows[k];
        if (w.planetX < centre - r / 3) {
            EXPECT_LT(w.share, 0.4) << "window " << k << " planet at " << w.planetX;
            ++left;
        } else if (w.planetX > centre + r / 3) {
            EXPECT_GT(w.share, 0.6) << "window " << k << " planet at " << w.planetX;
            ++right;
        }
        if (w.share < windows[leftmost].share)
            leftmost = k;
        if (w.share > windows[rightmost].share)
            rightmost = k;
    }
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
    // It first goes left, a quarter turn in, then right three quarters in.
    EXPECT_NEAR(double(leftmost) / windows.size(), 0.25, 0.05);
    EXPECT_NEAR(double(rightmost) / windows.size(), 0.75, 0.05);
}

TEST_F(StartUpOrbit, ThePlanetIsHeardAndTheSunNearlyNot)
{
    sim::BodyTable table;
    sim::buildStartScene(table, kWindow, kG);
    sound::SkySnapshot sky;
    sky.window = kWindow;
    sky.table = table;
    std::vector<float> m = mono(steadySound(sky));
    double planet = magnitudeAt(m, sound::toneFrequency(0, std::hypot(table.vx[2], table.vy[2])));
    double sun = magnitudeAt(m, sound::toneFrequency(1, 0));
    EXPECT_GT(planet, 10 * sun);
    EXPECT_GT(sun, 0);
}

}  // namespace
