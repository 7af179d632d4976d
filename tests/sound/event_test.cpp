#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sound_probe.h"

namespace {

using namespace soundtest;

// An empty sky, so that only the events sound.
sound::SkySnapshot quietSky()
{
    sound::SkySnapshot sky;
    sky.window = kWindow;
    return sky;
}

using Event = std::function<void(sound::SkySnapshot&)>;

void launch(sound::SkySnapshot& s)
{
    ++s.launches;
}

void merge(sound::SkySnapshot& s)
{
    ++s.merges;
    s.mergedMass = 2;
}

void leave(sound::SkySnapshot& s)
{
    ++s.exits;
    s.exitX = kWindow.width / 2;
}

// What one event sounds like, from a synthesizer that heard the sky before.
Stereo soundOf(const Event& event, int ticks = 12)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky = quietSky();
    renderTicks(synth, sky, 1);
    event(sky);
    return renderTicks(synth, sky, ticks);
}

// The strongest frequency in the first and in the last third of a sound.
struct Glide {
    double from;
    double to;
};

Glide glideOf(const Stereo& s, double lowest = 40)
{
    std::vector<SoundRun> runs = soundRuns(s);
    EXPECT_EQ(runs.size(), 1u);
    if (runs.empty())
        return {0, 0};
    std::size_t third = (runs[0].to - runs[0].from) / 3;
    return {strongestFrequency(mono(s.slice(runs[0].from, runs[0].from + third)), lowest, 2000),
            strongestFrequency(mono(s.slice(runs[0].to - third, runs[0].to)), lowest, 2000)};
}

TEST(EventSound, ALaunchRises)
{
    Glide g = glideOf(soundOf(launch));
    EXPECT_GT(g.to, g.from * 1.3);
}

TEST(EventSound, ALeavingFalls)
{
    Glide g = glideOf(soundOf(leave));
    EXPECT_LT(g.to, g.from / 1.3);
}

TEST(EventSound, AMergeIsLowAndLowerForAHeavierSurvivor)
{
    double previous = 1e9;
    for (sim::Mass m : {2, 10, 101, 1000, 100000}) {
        Stereo s = soundOf([m](sound::SkySnapshot& sky) {
            ++sky.merges;
            sky.mergedMass = m;
        });
        Glide g = glideOf(s);
        EXPECT_LT(g.from, 300) << "mass " << m;
        EXPECT_LE(g.from, g.to * 1.3) << "mass " << m << ": a thud, no sweep";
        EXPECT_LT(g.from, previous) << "mass " << m;
        previous = g.from;
    }
}

TEST(EventSound, AMergeSinksALittle)
{
    Glide g = glideOf(soundOf(merge));
    EXPECT_LT(g.to, g.from * 0.9);
    EXPECT_GT(g.to, g.from * 0.7);
}

// However heavy the survivor, the thud stays where it can be heard: mass
// 14,641 alone would sink it to 30 Hz.
TEST(EventSound, AMergeSoundsNoLowerThan55Hz)
{
    for (sim::Mass m : {sim::Mass{14'641}, sim::Mass{1'000'000'000'000}}) {
        Stereo s = soundOf([m](sound::SkySnapshot& sky) {
            ++sky.merges;
            sky.mergedMass = m;
        });
        EXPECT_NEAR(glideOf(s, 20).from, 55, 5) << "mass " << m;
    }
}

// The thud comes from the survivor, the slot that grew.
TEST(EventSound, AMergeSoundsWhereTheSurvivorIs)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky = quietSky();
    sky.table.m[5] = 1;
    sky.table.mx[5] = 500;
    sky.table.my[5] = 500;
    renderTicks(synth, sky, 1);
    ++sky.merges;
    sky.mergedMass = 2;
    sky.table.m[5] = 2;
    EXPECT_LT(rightShare(renderTicks(synth, sky, 12)), 0.05);
}

TEST(EventSound, ABodyLeavingSoundsOnTheSideWhereItLeft)
{
    struct Case {
        double x;
        double lo;
        double hi;
    };
    for (const Case& c : std::vector<Case>{{-50, 0, 0.01},
                                           {0, 0, 0.01},
                                           {1500, 0.05, 0.15},
                                           {6500, 0.85, 0.95},
                                           {7695, 0.99, 1},
                                           {9000, 0.99, 1}}) {
        double share = rightShare(soundOf([&](sound::SkySnapshot& sky) {
            ++sky.exits;
            sky.exitX = c.x;
        }));
        EXPECT_GE(share, c.lo) << "left at x " << c.x;
        EXPECT_LE(share, c.hi) << "left at x " << c.x;
    }
}

TEST(EventSound, ALaunchSoundsWhereTheNewBodyIs)
{
    Stereo s = soundOf([](sound::SkySnapshot& sky) {
        ++sky.launches;
        sky.table.m[5] = 1;
        sky.table.mx[5] = 500;
        sky.table.my[5] = 500;
    });
    EXPECT_LT(rightShare(s), 0.05);
}

TEST(EventSound, TotalsAlreadyRunningWhenTheSoundStartsAreNotHeard)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky = quietSky();
    sky.launches = 12;
    sky.merges = 30;
    sky.mergedMass = 40;
    sky.exits = 7;
    sky.announcements = 3;
    EXPECT_EQ(peak(renderTicks(synth, sky, 20)), 0);
}

// The synthesizer's share of the time from an event to its sound: the
// look-ahead of the limiter and the grid events start on.
TEST(EventSound, IsHeardWithinThreeMillisecondsOfTheSnapshot)
{
    for (int offset : {0, 1, 17, 31, 33}) {
        sound::SkySynth synth;
        sound::SkySnapshot sky = quietSky();
        synth.hear(sky);
        std::vector<float> before(2 * static_cast<std::size_t>(kTickFrames + offset));
        synth.render(before.data(), kTickFrames + offset);
        launch(sky);
        std::vector<SoundRun> runs = soundRuns(renderTicks(synth, sky, 1));
        ASSERT_FALSE(runs.empty()) << "offset " << offset;
        EXPECT_LT(runs[0].from, std::size_t(kRate * 3 / 1000)) << "offset " << offset;
    }
}

struct KindCase {
    std::string name;
    Event event;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class EachKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EachKind, ABurstInOneTickIsOneSound)
{
    Stereo one = soundOf(GetParam().event);
    Stereo burst = soundOf([&](sound::SkySnapshot& sky) {
        for (int k = 0; k < 49; ++k)
            GetParam().event(sky);
    });
    EXPECT_EQ(soundRuns(burst).size(), 1u);
    EXPECT_EQ(burst.samples, one.samples);
}

// An event every tick for a second and a half: the sound is whole sounds of
// that one kind, at most ten in any second, none lost altogether.
TEST_P(EachKind, PlaysAtMostTenTimesASecondAndWhole)
{
    Stereo whole = soundOf(GetParam().event);
    std::vector<SoundRun> single = soundRuns(whole);
    ASSERT_EQ(single.size(), 1u);
    Stereo model = whole.slice(single[0].from, single[0].to);

    sound::SkySynth synth;
    sound::SkySnapshot sky = quietSky();
    renderTicks(synth, sky, 1);
    Stereo s;
    for (int t = 0; t < 150; ++t) {
        GetParam().event(sky);
        s.append(renderTicks(synth, sky, 1));
    }
    s.append(renderTicks(synth, sky, 20));

    std::vector<SoundRun> runs = soundRuns(s);
    EXPECT_GE(runs.size(), 14u);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ(s.slice(runs[k].from, runs[k].to).samples, model.samples) << "sound " << k;
        if (k >= 10) {
            EXPECT_GE(runs[k].from - runs[k - 10].from, std::size_t(kRate)) << "sound " << k;
        }
    }
}

// A tone below 2 kHz changes by at most 2 pi 2000 / 48000 of its peak from
// one sample to the next; a step at the start or the end would be more.
TEST_P(EachKind, StartsAndEndsWithoutAClick)
{
    Stereo s = soundOf(GetParam().event);
    ASSERT_GT(peak(s), 0.05f);
    EXPECT_LE(largestStep(s), peak(s) * 2 * std::numbers::pi * 2000 / kRate);
}

INSTANTIATE_TEST_SUITE_P(Sound, EachKind,
                         ::testing::Values(KindCase{"launch", launch}, KindCase{"merge", merge},
                                           KindCase{"exit", leave}),
                         [](const auto& info) { return info.param.name; });

TEST(EventSound, EachKindSoundsOnItsOwnBesideTheOthers)
{
    Stereo all = soundOf([](sound::SkySnapshot& sky) {
        launch(sky);
        merge(sky);
        leave(sky);
    });
    Stereo sum = soundOf(launch);
    for (const Event& e : {Event(merge), Event(leave)}) {
        Stereo s = soundOf(e);
        for (std::size_t i = 0; i < sum.samples.size(); ++i)
            sum.samples[i] += s.samples[i];
    }
    ASSERT_EQ(all.samples.size(), sum.samples.size());
    for (std::size_t i = 0; i < sum.samples.size(); ++i)
        ASSERT_NEAR(all.samples[i], sum.samples[i], 1e-6) << "sample " << i;
}

}  // namespace
