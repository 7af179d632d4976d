#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sound_probe.h"

namespace {

using namespace soundtest;

// A scene that changes once, after a steady second: the sound around the
// change may move no faster than the steady tones on either side of it.
// (The event sounds, which have tones of their own, are heard apart.)
struct ChangeCase {
    std::string name;
    sound::SkySnapshot before;
    std::function<void(sound::SkySnapshot&)> change;
};

// Three bodies on a line, each pulled by the others, the light one first.
sound::SkySnapshot threeBodies()
{
    sound::SkySnapshot sky = pulledBody(2000, 3, 800, 300);
    sky.table.m[3] = 200;
    sky.table.mx[3] = 5500;
    sky.table.my[3] = 1800;
    sky.table.vy[3] = -1;
    return sky;
}

// Five bodies; slot 5 is pulled least and has no voice.
sound::SkySnapshot fiveBodies()
{
    sound::SkySnapshot sky = threeBodies();
    sky.table.m[4] = 5;
    sky.table.mx[4] = 3000;
    sky.table.my[4] = 5000;
    sky.table.m[5] = 1;
    sky.table.mx[5] = 7000;
    sky.table.my[5] = 7000;
    return sky;
}

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<ChangeCase> changes()
{
    return {
        {"AppearsNextToAHeavyBody", threeBodies(),
         [](sound::SkySnapshot& s) {
             s.table.m[4] = 1;
             s.table.mx[4] = 2000;
             s.table.my[4] = 2200;
         }},
        {"Vanishes", threeBodies(), [](sound::SkySnapshot& s) { s.table.m[1] = 0; }},
        {"AllVanish", threeBodies(), [](sound::SkySnapshot& s) { s.table = {}; }},
        {"LeavesAtTheEdge", threeBodies(),
         [](sound::SkySnapshot& s) {
             s.table.mx[3] = kWindow.width;
             s.table.m[3] = 0;
         }},
        {"IsFollowed", threeBodies(), [](sound::SkySnapshot& s) { s.followed = 3; }},
        {"FollowingMovesOn",
         [] {
             sound::SkySnapshot s = threeBodies();
             s.followed = 1;
             return s;
         }(),
         [](sound::SkySnapshot& s) { s.followed = 2; }},
        {"SwoopsOntoTheHeavyBody", threeBodies(),
         [](sound::SkySnapshot& s) { s.table.my[1] = s.table.my[2] - 11; }},
        {"JumpsAcrossTheWindow", threeBodies(),
         [](sound::SkySnapshot& s) { s.table.mx[1] = kWindow.width; }},
        {"SpeedsUp", threeBodies(), [](sound::SkySnapshot& s) { s.table.vx[1] = 200; }},
        {"AStrongerBodyTakesAVoice", fiveBodies(),
         [](sound::SkySnapshot& s) {
             s.table.mx[5] = s.table.mx[2];
             s.table.my[5] = s.table.my[2] + 40;
         }},
        {"IsFollowedWithoutAVoice", fiveBodies(), [](sound::SkySnapshot& s) { s.followed = 5; }},
    };
}

class Fade : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(Fade, NoSampleJumpsBeyondTheTonesOwnSlope)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky = GetParam().before;
    sky.window = kWindow;
    renderTicks(synth, sky, 30);
    Stereo before = renderTicks(synth, sky, 70);
    GetParam().change(sky);
    Stereo change = renderTicks(synth, sky, 20);
    Stereo after = renderTicks(synth, sky, 80);

    float steady = std::max(largestStep(before), largestStep(after.slice(kRate / 2, kRate)));
    ASSERT_GT(steady, 0);
    Stereo joined = before.slice(before.frames() - 1, before.frames());
    joined.append(change);
    joined.append(after.slice(0, kRate / 4));
    EXPECT_LE(largestStep(joined), steady * 1.1f);
}

INSTANTIATE_TEST_SUITE_P(Sound, Fade, ::testing::ValuesIn(changes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
