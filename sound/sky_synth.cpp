#include "sound/sky_synth.h"

#include <algorithm>

namespace sound {

SkySynth::SkySynth(int sampleRate) : sampleRate_(sampleRate) {}

void SkySynth::hear(const SkySnapshot&) {}

void SkySynth::render(float* out, int frames)
{
    std::fill(out, out + frames * kChannels, 0.0f);
}

std::vector<int> SkySynth::voicedSlots() const
{
    return {};
}

}  // namespace sound
