#include "sound/ducker.h"

#include <algorithm>

namespace sound {

namespace {

constexpr double kHoldSeconds = 1.5;
constexpr double kDownSeconds = 0.08;
constexpr double kUpSeconds = 0.3;

float stepFor(double seconds, int sampleRate)
{
    return static_cast<float>((1 - 1.0 / 6) / std::max(1.0, seconds * sampleRate));
}

}  // namespace

Ducker::Ducker(int sampleRate)
    : hold_(static_cast<std::uint64_t>(kHoldSeconds * sampleRate)),
      down_(stepFor(kDownSeconds, sampleRate)),
      up_(stepFor(kUpSeconds, sampleRate))
{
}

void Ducker::duck(std::uint64_t now)
{
    until_ = now + hold_;
}

}  // namespace sound
