#pragma once

#include <cstdint>

#include "sound/linear_ramp.h"
#include "sound/sine_table.h"

namespace sound {

// What one voice should sound like after a tick.
struct ToneTarget {
    double frequency = 0;  // Hz
    float amplitude = 0;   // peak of the tone before the balance
    double balance = 0.5;  // 0 left, 1 right
};

// One soft tone that follows a body: a sine with a little of its octave,
// gliding in pitch, loudness and balance over each tick. It fades in when it
// starts and out when it is released, and is free again once silent.
class ToneVoice {
public:
    ToneVoice(const SineTable& sine, int sampleRate);

    void start(int slot, int note, const ToneTarget& target);
    void steer(const ToneTarget& target);
    void release();

    // Adds the tone to `frames` interleaved stereo frames.
    void addTo(float* out, int frames);

    int slot() const { return slot_; }
    int note() const { return note_; }
    bool sounding() const { return slot_ != 0; }
    bool free() const { return slot_ == 0 && amplitude_.value() == 0 && amplitude_.settled(); }

private:
    int amplitudeGlide(float to) const;

    const SineTable* sine_;
    int sampleRate_;
    int tickSamples_;
    int fadeSamples_;
    int slot_ = 0;
    int note_ = 0;
    std::uint32_t phase_ = 0;
    LinearRamp increment_;
    LinearRamp amplitude_;
    LinearRamp left_;
    LinearRamp right_;
};

}  // namespace sound
