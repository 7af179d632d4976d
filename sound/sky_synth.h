#pragma once

#include <vector>

#include "sound/sky_snapshot.h"

namespace sound {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;

// Turns the sky into sound, one buffer at a time: a soft tone for each of
// up to four moving bodies, and a short sound for each kind of event. It
// reads no clock: time is the samples it has rendered, so the same
// snapshots at the same sample positions always give the same samples.
class SkySynth {
public:
    explicit SkySynth(int sampleRate = kSampleRate);

    // The newest state of the sky; what is rendered next follows it.
    void hear(const SkySnapshot& sky);

    // Renders `frames` stereo frames, left and right interleaved, each
    // sample within the limiter's ceiling.
    void render(float* out, int frames);

    // The slots that have a voice now.
    std::vector<int> voicedSlots() const;

private:
    int sampleRate_;
};

}  // namespace sound
