#include "sound/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double kLookAheadSeconds = 0.002;
constexpr double kReleaseSeconds = 0.25;

// Far beyond anything the voices and events add up to. Keeping every gain
// above ceiling / kWildest keeps the running sum of gains exact in a
// double, so it never drifts above the least gain it averages.
constexpr float kWildest = 65536;

float tamed(float x)
{
    return std::isfinite(x) ? std::clamp(x, -kWildest, kWildest) : 0.0f;
}

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate, float ceiling)
    : ceiling_(ceiling),
      look_(std::max(1, static_cast<int>(sampleRate * kLookAheadSeconds))),
      release_(static_cast<float>(1 / std::max(1.0, sampleRate * kReleaseSeconds))),
      delay_(2 * static_cast<std::size_t>(look_), 0.0f),
      minAt_(static_cast<std::size_t>(look_), 0),
      minValue_(static_cast<std::size_t>(look_), 1.0f),
      box_(static_cast<std::size_t>(look_), 1.0f),
      boxSum_(look_)
{
}

float PeakLimiter::neededGain(float left, float right) const
{
    float peak = std::max(std::abs(left), std::abs(right));
    return peak > ceiling_ ? ceiling_ / peak : 1.0f;
}

// The least needed gain of frames n - L + 1 to n.
float PeakLimiter::leastRecent(float needed)
{
    if (minCount_ > 0 && minAt_[minHead_] <= n_ - look_) {
        minHead_ = wrapped(minHead_ + 1);
        --minCount_;
    }
    while (minCount_ > 0 && minValue_[wrapped(minHead_ + minCount_ - 1)] >= needed)
        --minCount_;
    int tail = wrapped(minHead_ + minCount_);
    minAt_[tail] = n_;
    minValue_[tail] = needed;
    ++minCount_;
    return minValue_[minHead_];
}

float PeakLimiter::averaged(float gain)
{
    boxSum_ += static_cast<double>(gain) - static_cast<double>(box_[at_]);
    box_[at_] = gain;
    return static_cast<float>(boxSum_ / look_);
}

void PeakLimiter::process(float* s, int frames)
{
    for (int f = 0; f < frames; ++f) {
        float left = tamed(s[2 * f]);
        float right = tamed(s[2 * f + 1]);
        held_ = std::min(leastRecent(neededGain(left, right)), held_ + release_);
        float gain = std::min(averaged(held_), 1.0f);
        // The ring's oldest frame, the one L - 1 frames back, is next in it.
        std::size_t in = 2 * static_cast<std::size_t>(at_);
        at_ = wrapped(at_ + 1);
        std::size_t out = 2 * static_cast<std::size_t>(at_);
        delay_[in] = left;
        delay_[in + 1] = right;
        s[2 * f] = delay_[out] * gain;
        s[2 * f + 1] = delay_[out + 1] * gain;
        ++n_;
    }
}

}  // namespace sound
