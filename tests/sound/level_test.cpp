#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/body_sweep.h"
#include "sim/start_scene.h"
#include "sound/ducker.h"
#include "sound/peak_limiter.h"
#include "sound_probe.h"

namespace {

using namespace soundtest;

constexpr float kLimit = 0.501f;  // -6 dBFS

class NullCanvas : public sim::Canvas {
public:
    void point(double, double, sim::Rgb) override {}
    void line(double, double, double, double, sim::Rgb) override {}
};

// Fifty bodies packed on a small ring round the window centre: they fall
// in, merge and fly apart.
sim::BodyTable crowd(double radius, sim::Mass mass)
{
    sim::BodyTable t;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        double angle = k * 2 * std::numbers::pi / sim::kLastSlot;
        t.m[k] = mass;
        t.mx[k] = kWindow.width / 2 + radius * std::cos(angle);
        t.my[k] = kWindow.height / 2 + radius * std::sin(angle);
    }
    return t;
}

// Four bodies close to heavy ones at the left edge: four loud voices on one
// side.
sim::BodyTable loudLeft()
{
    sim::BodyTable t;
    for (int k = 0; k < 4; ++k) {
        t.m[1 + 2 * k] = 1;
        t.mx[1 + 2 * k] = 0;
        t.my[1 + 2 * k] = 1000 + 1500 * k;
        t.vy[1 + 2 * k] = 50;
        t.m[2 + 2 * k] = 100000;
        t.mx[2 + 2 * k] = 11;
        t.my[2 + 2 * k] = 1000 + 1500 * k;
    }
    return t;
}

// Values no run makes. The sweep itself is given only masses whose sums
// stay whole numbers; the sound hears any.
sim::BodyTable nonsense(sim::Mass heaviest)
{
    sim::BodyTable t;
    double nan = std::numeric_limits<double>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
    t.m[1] = heaviest;
    t.mx[1] = 100;
    t.my[1] = 100;
    t.m[2] = 1;
    t.mx[2] = nan;
    t.my[2] = 5;
    t.m[3] = 7;
    t.mx[3] = 120;
    t.my[3] = 100;
    t.vx[3] = inf;
    t.m[4] = -5;
    t.m[5] = 3;
    t.mx[5] = -inf;
    t.my[5] = inf;
    t.m[6] = 2;
    t.mx[6] = 100;
    t.my[6] = 100;
    return t;
}

struct LoudCase {
    std::string name;
    sim::BodyTable table;
    bool ticking;  // whether the sweep moves the bodies
    int followed;
    bool withEvents;  // a launch, a merge, an exit and words every tick
};

void PrintTo(const LoudCase& c, std::ostream* os)
{
    *os << c.name;
}

class Level : public ::testing::TestWithParam<LoudCase> {};

TEST_P(Level, NeverGoesOverSixDecibelsUnderFullScale)
{
    const LoudCase& c = GetParam();
    sound::SkySynth synth;
    sound::SkySnapshot sky;
    sky.window = kWindow;
    sky.table = c.table;
    sky.followed = c.followed;
    NullCanvas canvas;
    float loudest = 0;
    for (int t = 0; t < 300; ++t) {
        if (c.ticking)
            sim::sweepBodies(sky.table, {sky.G, kWindow, canvas, [] {}});
        if (c.withEvents) {
            ++sky.launches;
            sky.merges += 3;
            sky.mergedMass = 2 + t;
            ++sky.exits;
            sky.exitX = (t % 2) * kWindow.width;
            if (t % 50 == 0)
                ++sky.announcements;
        }
        Stereo s = renderTicks(synth, sky, 1);
        for (float x : s.samples)
            ASSERT_TRUE(std::isfinite(x)) << "tick " << t;
        loudest = std::max(loudest, peak(s));
    }
    EXPECT_LE(loudest, kLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Sound, Level,
    ::testing::Values(
        LoudCase{"FiftyCloseTogether", crowd(60, 1), true, 0, false},
        LoudCase{"FiftyHeavyCloseTogetherWithEvents", crowd(200, 1000), true, 7, true},
        LoudCase{"FourLoudOnOneSide", loudLeft(), false, 0, false},
        LoudCase{"FourLoudOnOneSideWithEvents", loudLeft(), false, 3, true},
        LoudCase{"NonsenseValues", nonsense(std::numeric_limits<sim::Mass>::max()), false, 2, true},
        LoudCase{"NonsenseValuesTicked", nonsense(1000000000000), true, 0, true}),
    [](const auto& info) { return info.param.name; });

TEST(Level, TheLimiterHasWorkWhereFourLoudVoicesMeet)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky;
    sky.window = kWindow;
    sky.table = loudLeft();
    renderTicks(synth, sky, 20);
    EXPECT_GT(peak(renderTicks(synth, sky, 50)), 0.45f);
}

// A sine far over the ceiling comes out as the same sine, turned down: the
// ceiling is held by the gain, not by flattening the wave's tops.
TEST(PeakLimiter, TurnsALoudToneDownWithoutCuttingIt)
{
    for (float amplitude : {0.6f, 1.0f, 4.0f, 1000.0f}) {
        sound::PeakLimiter limiter(kRate, 0.5f);
        Stereo s;
        s.samples.resize(2 * kRate / 2);
        for (std::size_t f = 0; f < s.frames(); ++f) {
            float x =
                amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * f / kRate));
            s.samples[2 * f] = x;
            s.samples[2 * f + 1] = -x;
        }
        limiter.process(s.samples.data(), static_cast<int>(s.frames()));
        Stereo settled = s.slice(kRate / 10, s.frames());
        EXPECT_LE(peak(s), 0.5f) << "amplitude " << amplitude;
        EXPECT_GT(peak(settled), 0.49f) << "amplitude " << amplitude;
        // A pure sine's RMS is 0.707 of its peak; cut tops bring it near 1.
        EXPECT_NEAR(rms(settled) / peak(settled), std::sqrt(0.5), 0.01)
            << "amplitude " << amplitude;
    }
}

TEST(PeakLimiter, LeavesWhatIsUnderTheCeilingAsItWasOnlyLater)
{
    sound::PeakLimiter limiter(kRate, 0.5f);
    std::vector<float> in(2 * 2000);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = 0.49f * static_cast<float>(std::sin(0.01 * i));
    std::vector<float> out = in;
    limiter.process(out.data(), 1000);
    limiter.process(out.data() + 2000, 1000);
    std::size_t delay = 0;
    while (delay < 1000 && out[2 * delay] == 0 && out[2 * delay + 1] == 0)
        ++delay;
    ASSERT_LT(delay, 200u);
    for (std::size_t i = 0; i + 2 * delay < in.size(); ++i)
        ASSERT_EQ(out[i + 2 * delay], in[i]) << "sample " << i;
}

// How many frames the limiter holds the sound back, from a click through it.
std::size_t delayOf(int rate)
{
    sound::PeakLimiter limiter(rate, 0.5f);
    std::vector<float> s(2 * 1000, 0.0f);
    s[0] = 0.1f;
    limiter.process(s.data(), 1000);
    std::size_t f = 0;
    while (f < 1000 && s[2 * f] == 0)
        ++f;
    return f;
}

// A tone just under the ceiling turns loud at a zero crossing: the gain
// glides down before the loud part arrives, taking at least a millisecond
// from no reduction to the most; a step would change it in one sample.
TEST(PeakLimiter, MeetsASuddenBurstWithAGlideNotAStep)
{
    std::size_t delay = delayOf(kRate);
    ASSERT_LT(delay, 1000u);
    for (double hz : {100.0, 300.0, 1000.0}) {
        sound::PeakLimiter limiter(kRate, 0.5f);
        std::vector<float> in(kRate / 5);
        for (std::size_t f = 0; f < in.size(); ++f) {
            float a = f < in.size() / 2 ? 0.45f : 8.0f;
            in[f] = a * static_cast<float>(std::sin(2 * std::numbers::pi * hz * f / kRate));
        }
        Stereo s;
        for (float x : in)
            s.samples.insert(s.samples.end(), {x, x});
        limiter.process(s.samples.data(), static_cast<int>(s.frames()));
        EXPECT_LE(peak(s), 0.5f);
        float previous = 1;
        std::size_t previousFrame = delay;
        float least = 1;
        for (std::size_t f = delay; f < s.frames(); ++f) {
            float x = in[f - delay];
            if (std::abs(x) < 0.05f)
                continue;
            float gain = s.left(f) / x;
            float frames = static_cast<float>(f - previousFrame);
            ASSERT_LE(std::abs(gain - previous), frames * 1000 / kRate) << hz << " Hz, frame " << f;
            previous = gain;
            previousFrame = f;
            least = std::min(least, gain);
        }
        EXPECT_LT(least, 0.07f) << hz << " Hz";
    }
}

// Once a burst has passed, the gain comes back over a quarter of a second,
// not at once: a sound that jumped back to full loudness would pump.
TEST(PeakLimiter, ComesBackUpSlowlyAfterABurst)
{
    const std::size_t delay = delayOf(kRate);
    ASSERT_LT(delay, 1000u);
    sound::PeakLimiter limiter(kRate, 0.5f);
    const std::size_t burstEnd = kRate / 10;
    std::vector<float> in(kRate);
    for (std::size_t f = 0; f < in.size(); ++f) {
        float a = f < burstEnd ? 8.0f : 0.45f;
        in[f] = a * static_cast<float>(std::sin(2 * std::numbers::pi * 300 * f / kRate));
    }
    Stereo s;
    for (float x : in)
        s.samples.insert(s.samples.end(), {x, x});
    limiter.process(s.samples.data(), static_cast<int>(s.frames()));
    // The gain on the frame nearest `at` where the input is not near zero.
    auto gainNear = [&](std::size_t at) {
        std::size_t f = at;
        while (std::abs(in[f - delay]) < 0.3f)
            ++f;
        return s.left(f) / in[f - delay];
    };
    EXPECT_LT(gainNear(burstEnd + delay + kRate / 50), 0.2f) << "20 ms after the burst";
    EXPECT_GT(gainNear(burstEnd + delay + kRate / 2), 0.99f) << "half a second after";
}

TEST(Ducking, EachAnnouncementLowersTheSoundToASixthForASecondAndAHalf)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky = pulledBody(3000, 2, 1000);
    renderTicks(synth, sky, 20);
    double before = rms(renderTicks(synth, sky, 50));
    ++sky.announcements;
    Stereo ducked = renderTicks(synth, sky, 200);
    double low = rms(ducked.slice(kRate / 5, kRate * 14 / 10));
    double back = rms(ducked.slice(kRate * 19 / 10, kRate * 2));
    EXPECT_NEAR(low / before, 1.0 / 6, 0.02);
    EXPECT_NEAR(back / before, 1, 0.02);
    EXPECT_LE(largestStep(ducked), largestStep(renderTicks(synth, sky, 50)) * 1.05f);
}

// Each glide is a straight line: down to a sixth in 80 ms, held there
// until a second and a half after the announcement, back up in 300 ms.
TEST(Ducking, GlidesDownIn80MillisecondsAndBackUpIn300AfterTheHold)
{
    struct Moment {
        double seconds;
        float gain;
    };
    const Moment moments[] = {
        {0.04, 1 - 5.0f / 12},    {0.08, 1.0f / 6}, {1.49, 1.0f / 6},
        {1.65, 0.5f + 1.0f / 12}, {1.8, 1},         {3, 1},
    };
    sound::Ducker ducker(kRate);
    ducker.duck(0);
    std::uint64_t now = 0;
    for (const Moment& m : moments) {
        const auto until = static_cast<std::uint64_t>(m.seconds * kRate);
        float gain = 1;
        for (; now <= until; ++now)
            gain = ducker.next(now);
        EXPECT_NEAR(gain, m.gain, 0.01) << m.seconds << " s after the announcement";
    }
}

TEST(Ducking, ANewAnnouncementHoldsTheSoundDownLonger)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky = pulledBody(3000, 2, 1000);
    renderTicks(synth, sky, 20);
    double before = rms(renderTicks(synth, sky, 50));
    ++sky.announcements;
    renderTicks(synth, sky, 100);
    ++sky.announcements;
    Stereo ducked = renderTicks(synth, sky, 140);
    EXPECT_NEAR(rms(ducked.slice(kRate, kRate * 14 / 10)) / before, 1.0 / 6, 0.02);
}

TEST(Ducking, AnnouncementsMadeBeforeTheSoundStartedDoNotLowerIt)
{
    sound::SkySnapshot sky = pulledBody(3000, 2, 1000);
    sound::SkySynth fresh;
    Stereo plain = renderTicks(fresh, sky, 100);
    sky.announcements = 40;
    sound::SkySynth late;
    EXPECT_EQ(renderTicks(late, sky, 100).samples, plain.samples);
}

// The start-up scene with a launch, merges and an exit, heard twice.
Stereo aRun(const std::vector<int>& split)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky;
    sky.window = kWindow;
    sim::buildStartScene(sky.table, kWindow, sky.G);
    NullCanvas canvas;
    Stereo out;
    out.samples.resize(2 * 300 * kTickFrames);
    float* at = out.samples.data();
    for (int t = 0; t < 300; ++t) {
        sim::sweepBodies(sky.table, {sky.G, kWindow, canvas, [] {}});
        if (t % 40 == 3) {
            ++sky.launches;
            sky.table.m[3] = 1;
            sky.table.mx[3] = 500 + t;
            sky.table.my[3] = 500;
            sky.table.vx[3] = 3;
        }
        if (t % 70 == 9) {
            sky.merges += 2;
            sky.mergedMass = 100 + t;
        }
        if (t % 90 == 50) {
            ++sky.exits;
            sky.exitX = 7000;
            ++sky.announcements;
        }
        synth.hear(sky);
        int done = 0;
        for (std::size_t k = 0; done < kTickFrames; ++k) {
            int frames = std::min(split[k % split.size()], kTickFrames - done);
            synth.render(at, frames);
            at += 2 * frames;
            done += frames;
        }
    }
    return out;
}

TEST(Determinism, TheSameSkyGivesTheSameSamplesHoweverTheBuffersAreSplit)
{
    Stereo whole = aRun({kTickFrames});
    ASSERT_GT(peak(whole), 0.05f);
    EXPECT_EQ(aRun({kTickFrames}).samples, whole.samples);
    EXPECT_EQ(aRun({1, 7, 100, 31}).samples, whole.samples);
    EXPECT_EQ(aRun({64}).samples, whole.samples);
}

}  // namespace
