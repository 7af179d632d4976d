#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sound/ducker.h"
#include "sound/event_sound.h"
#include "sound/peak_limiter.h"
#include "sound/sine_table.h"
#include "sound/sky_snapshot.h"
#include "sound/tone_voice.h"
#include "sound/voice_choice.h"

namespace sound {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;

// Turns the sky into sound, one buffer at a time: a soft tone for each of
// up to four moving bodies, and a short sound for each kind of event. It
// reads no clock: time is the samples it has rendered, so the same
// snapshots at the same sample positions always give the same samples,
// however the rendering is split into buffers. One thread calls both hear()
// and render(); the mailbox brings it the snapshots.
class SkySynth {
public:
    explicit SkySynth(int sampleRate = kSampleRate);
    // The voices read the synthesizer's own sine table.
    SkySynth(const SkySynth&) = delete;
    SkySynth& operator=(const SkySynth&) = delete;

    // The newest state of the sky; what is rendered next follows it.
    void hear(const SkySnapshot& sky);

    // Renders `frames` stereo frames, left and right interleaved, each
    // sample within the limiter's ceiling.
    void render(float* out, int frames);

    // The slots that have a voice now, in ascending order.
    std::vector<int> voicedSlots() const;

    // The highest a sample ever is: 6 dB under full scale.
    static constexpr float kCeiling = 0.5f;

private:
    // Events are started on a fixed grid of frames counted from the first,
    // so that where a caller splits its buffers changes nothing.
    static constexpr int kGrid = 32;

    void steerVoices(const SkySnapshot& sky);
    void hearEvents(const SkySnapshot& sky);
    void renderSpan(float* out, int frames);
    ToneTarget toneFor(const SkySnapshot& sky, const std::array<double, sim::kSlotCount>& pulls,
                       int slot, int note) const;
    ToneVoice* voiceOn(int note);
    ToneVoice* freeVoice();
    double placeOf(const SkySnapshot& sky, int slot) const;
    int appearedSlot(const SkySnapshot& sky) const;
    int grownSlot(const SkySnapshot& sky) const;

    int sampleRate_;
    SineTable sine_;
    VoiceChoice choice_;
    // Twice the notes: a voice that gives its note up fades out while the
    // body that takes it fades in.
    std::vector<ToneVoice> voices_;
    EventSound launch_;
    EventSound merge_;
    EventSound exit_;
    Ducker ducker_;
    PeakLimiter limiter_;
    std::uint64_t now_ = 0;

    bool heardBefore_ = false;
    SkySnapshot last_;
};

}  // namespace sound
