/*
 * Mixes one gliding tone into a stereo buffer. start() and steer() only set where the ramps are
 * heading; addTo() advances them a sample at a time, so changes are heard as glides. release()
 * lets go of the slot at once, while the fade still has to be played out through addTo() before
 * the voice is free.
 */
#include "sound/tone_voice.h"

#include <algorithm>
#include <cmath>

#include "sound/tone_tuning.h"

namespace sound {

namespace {

constexpr int kTicksASecond = 100;
// A fade from silence to the loudest tone takes this long; smaller changes
// take proportionally less, but never less than a tick, and a voice that
// starts or stops never less than half of it.
constexpr double kFadeSeconds = 0.03;
constexpr float kLoudest = 0.35f;
constexpr float kOctave = 0.2f;

}  // namespace

ToneVoice::ToneVoice(const SineTable& sine, int sampleRate)
    : sine_(&sine),
      sampleRate_(sampleRate),
      tickSamples_(std::max(1, sampleRate / kTicksASecond)),
      fadeSamples_(std::max(1, static_cast<int>(sampleRate * kFadeSeconds)))
{
}

// Meant for a free voice: the amplitude restarts from 0, which would cut off a tone still fading.
// Pitch and balance begin at their targets, so nothing glides over from the previous body.
void ToneVoice::start(int slot, int note, const ToneTarget& target)
{
    slot_ = slot;
    note_ = note;
    phase_ = 0;
    amplitude_ = LinearRamp(0);
    increment_ =
        LinearRamp(static_cast<float>(SineTable::increment(target.frequency, sampleRate_)));
    left_ = LinearRamp(static_cast<float>(leftGain(target.balance)));
    right_ = LinearRamp(static_cast<float>(rightGain(target.balance)));
    steer(target);
    // Reads back the amplitude steer() has clamped, to stretch its glide to at least half a fade.
    float amplitude = amplitude_.target();
    amplitude_.moveTo(amplitude, std::max(amplitudeGlide(amplitude), fadeSamples_ / 2));
}

void ToneVoice::steer(const ToneTarget& target)
{
    float amplitude = std::clamp(target.amplitude, 0.0f, kLoudest);
    amplitude_.moveTo(amplitude, amplitudeGlide(amplitude));
    increment_.moveTo(static_cast<float>(SineTable::increment(target.frequency, sampleRate_)),
                      tickSamples_);
    left_.moveTo(static_cast<float>(leftGain(target.balance)), tickSamples_);
    right_.moveTo(static_cast<float>(rightGain(target.balance)), tickSamples_);
}

void ToneVoice::release()
{
    slot_ = 0;
    amplitude_.moveTo(0, std::max(amplitudeGlide(0), fadeSamples_ / 2));
}

// At 48000 Hz a tick is 480 samples and a full fade 1440: a change of 0.07, a fifth of kLoudest,
// asks for about 288 and gets 480.
int ToneVoice::amplitudeGlide(float to) const
{
    float change = std::abs(to - amplitude_.value()) / kLoudest;
    return std::max(tickSamples_, static_cast<int>(std::ceil(change * fadeSamples_)));
}

void ToneVoice::addTo(float* out, int frames)
{
    // A voice just started is also at 0, but its ramp is not settled, so it is not skipped.
    if (amplitude_.value() == 0 && amplitude_.settled())
        return;
    for (int n = 0; n < frames; ++n) {
        float a = amplitude_.next();
        phase_ += static_cast<std::uint32_t>(increment_.next());
        // Doubling the phase wraps modulo 2^32 as the phase itself does, which keeps the octave in
        // step.
        float tone = a * (sine_->at(phase_) + kOctave * sine_->at(phase_ * 2));
        out[2 * n] += tone * left_.next();
        out[2 * n + 1] += tone * right_.next();
    }
}

}  // namespace sound
