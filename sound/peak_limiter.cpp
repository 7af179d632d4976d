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
    int size = look_;
    if (minCount_ > 0 && minAt_[minHead_] <= n_ - size) {
        minHead_ = (minHead_ + 1) % size;
        --minCount_;
    }
    while (minCount_ > 0 && minValue_[(minHead_ + minCount_ - 1) % size] >= needed)
        --minCount_;
    int tail = (minHead_ + minCount_) % size;
    minAt_[tail] = n_;
    minValue_[tail] = needed;
    ++minCount_;
    return minValue_[minHead_];
}

float PeakLimiter::averaged(float gain)
{
    std::size_t at = static_cast<std::size_t>(n_ % look_);
    boxSum_ += static_cast<double>(gain) - static_cast<double>(box_[at]);
    box_[at] = gain;
    return static_cast<float>(boxSum_ / look_);
}

void PeakLimiter::process(float* s, int frames)
{
    for (int f = 0; f < frames; ++f, ++n_) {
        float left = tamed(s[2 * f]);
        float right = tamed(s[2 * f + 1]);
        held_ = std::min(leastRecent(neededGain(left, right)), held_ + release_);
        float gain = std::min(averaged(held_), 1.0f);
        // The ring's oldest frame is the one L - 1 frames back.
        std::size_t at = static_cast<std::size_t>((n_ + 1) % look_) * 2;
        std::size_t in = static_cast<std::size_t>(n_ % look_) * 2;
        delay_[in] = left;
        delay_[in + 1] = right;
        s[2 * f] = delay_[at] * gain;
        s[2 * f + 1] = delay_[at + 1] * gain;
    }
}

}  // namespace sound
