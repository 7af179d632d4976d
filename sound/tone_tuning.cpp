/*
 * Turns one tick's motion into pitch, loudness and stereo gains by stateless formulas, screening
 * speed, acceleration and position for NaN and infinity first.
 */
#include "sound/tone_tuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kLowestNote = 220;
constexpr std::array<int, kNotes> kChordSemitones{0, 4, 7, 12};
constexpr double kRiseSemitones = 7;
constexpr double kHalfRiseSpeed = 4;
constexpr double kKneePull = 0.005;
constexpr double kPullExponent = 0.75;

double semitones(double n)
{
    return std::exp2(n / 12);
}

}  // namespace

double noteFrequency(int note)
{
    return kLowestNote * semitones(kChordSemitones[std::clamp(note, 0, kNotes - 1)]);
}

double toneFrequency(int note, double speed)
{
    // A NaN or infinite speed counts as rest.
    double v = std::isfinite(speed) ? std::max(speed, 0.0) : 0;
    return noteFrequency(note) * semitones(kRiseSemitones * v / (v + kHalfRiseSpeed));
}

double toneLoudness(double acceleration)
{
    // The negated test catches NaN too, since NaN > 0 is false.
    if (!(acceleration > 0) || !std::isfinite(acceleration))
        return 0;
    double x = std::pow(acceleration / kKneePull, kPullExponent);
    // A huge finite pull can overflow to infinity; inf / inf would be NaN, so the limit 1 is
    // returned.
    return std::isfinite(x) ? x / (1 + x) : 1;
}

double balance(double x, double width)
{
    if (!(width > 0) || !std::isfinite(x))
        return 0.5;
    return std::clamp(x / width, 0.0, 1.0);
}

// The squares of both gains sum to 1; at 0.5 each is about 0.707.
double leftGain(double balance)
{
    return std::cos(balance * std::numbers::pi / 2);
}

double rightGain(double balance)
{
    return std::sin(balance * std::numbers::pi / 2);
}

}  // namespace sound
