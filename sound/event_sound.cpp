#include "sound/event_sound.h"

#include <algorithm>
#include <cmath>

#include "sound/tone_tuning.h"

namespace sound {

namespace {

constexpr double kAttackSeconds = 0.004;
constexpr float kOctave = 0.3f;

static_assert(EventSound::kSeconds < EventSound::kLeastPause);

double phaseSteps(double hz, int sampleRate)
{
    return static_cast<double>(SineTable::increment(hz, sampleRate));
}

}  // namespace

EventSound::EventSound(const SineTable& sine, int sampleRate)
    : sine_(&sine),
      sampleRate_(sampleRate),
      length_(std::max(2, static_cast<int>(sampleRate * kSeconds))),
      attack_(std::max(1, static_cast<int>(sampleRate * kAttackSeconds))),
      leastPause_(static_cast<std::uint64_t>(std::ceil(sampleRate * kLeastPause)))
{
}

void EventSound::request(const EventShape& shape)
{
    shape_ = shape;
    waiting_ = true;
}

void EventSound::startIfDue(std::uint64_t now)
{
    if (!waiting_ || (started_ && now - lastStart_ < leastPause_))
        return;
    waiting_ = false;
    started_ = true;
    lastStart_ = now;
    left_ = length_;
    phase_ = 0;
    increment_ = phaseSteps(shape_.fromHz, sampleRate_);
    double to = phaseSteps(shape_.toHz, sampleRate_);
    glide_ = increment_ > 0 && to > 0 ? std::pow(to / increment_, 1.0 / length_) : 1;
    leftGain_ = static_cast<float>(leftGain(shape_.balance)) * shape_.amplitude;
    rightGain_ = static_cast<float>(rightGain(shape_.balance)) * shape_.amplitude;
}

// A straight rise over the attack, then a fall as the square of the time
// left, which reaches silence with no step.
float EventSound::envelope() const
{
    int played = length_ - left_;
    if (played < attack_)
        return static_cast<float>(played) / static_cast<float>(attack_);
    float rest = static_cast<float>(left_) / static_cast<float>(length_ - attack_);
    return rest * rest;
}

void EventSound::addTo(float* out, int frames)
{
    for (int n = 0; n < frames && left_ > 0; ++n) {
        float e = envelope();
        phase_ += static_cast<std::uint32_t>(increment_);
        increment_ *= glide_;
        float s = e * (sine_->at(phase_) + kOctave * sine_->at(phase_ * 2));
        out[2 * n] += s * leftGain_;
        out[2 * n + 1] += s * rightGain_;
        --left_;
    }
}

}  // namespace sound
