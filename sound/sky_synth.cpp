#include "sound/sky_synth.h"

#include <algorithm>
#include <cmath>

#include "sound/body_pulls.h"
#include "sound/tone_tuning.h"

namespace sound {

namespace {

// The followed body's tone leads; with none followed every tone sounds
// alike, between the two.
constexpr float kLeadLevel = 0.35f;
constexpr float kAccompanyLevel = 0.12f;
constexpr float kEvenLevel = 0.3f;

bool isSlot(int slot)
{
    return slot >= sim::kFirstSlot && slot <= sim::kLastSlot;
}

float levelFor(int slot, int followed)
{
    if (!isSlot(followed))
        return kEvenLevel;
    return slot == followed ? kLeadLevel : kAccompanyLevel;
}

double speedOf(const sim::BodyTable& t, int slot)
{
    return std::hypot(t.vx[slot], t.vy[slot]);
}

// A launch rises an octave, G4 to G5: something setting out.
EventShape launchSound(double balance)
{
    return {392, 784, 0.22f, balance};
}

// A merge is a low thud that sinks a little, lower for a heavier survivor:
// 330 Hz × m^(-1/4), from 277 Hz for two bodies of mass 1 to 104 Hz at
// 100, and no lower than 55 Hz. Low tones sound weaker, so it is louder.
EventShape mergeSound(sim::Mass survivor, double balance)
{
    double mass = std::max<double>(2, static_cast<double>(survivor));
    double hz = std::max(55.0, 330 * std::pow(mass, -0.25));
    return {hz, hz * 0.8, 0.3f, balance};
}

// A body leaving falls from G5 to D4, the opposite of a launch.
EventShape exitSound(double balance)
{
    return {784, 294, 0.22f, balance};
}

}  // namespace

SkySynth::SkySynth(int sampleRate)
    : sampleRate_(std::clamp(sampleRate, 8000, 384000)),
      voices_(2 * kNotes, ToneVoice(sine_, sampleRate_)),
      launch_(sine_, sampleRate_),
      merge_(sine_, sampleRate_),
      exit_(sine_, sampleRate_),
      ducker_(sampleRate_),
      limiter_(sampleRate_, kCeiling)
{
}

void SkySynth::hear(const SkySnapshot& sky)
{
    if (heardBefore_)
        hearEvents(sky);
    steerVoices(sky);
    last_ = sky;
    heardBefore_ = true;
}

void SkySynth::steerVoices(const SkySnapshot& sky)
{
    auto pulls = bodyPulls(sky.table, sky.G);
    const auto& holders = choice_.choose(sky.table.m, pulls, sky.followed);
    for (int note = 0; note < kNotes; ++note) {
        int slot = holders[note];
        ToneVoice* voice = voiceOn(note);
        if (voice && voice->slot() != slot) {
            voice->release();
            voice = nullptr;
        }
        if (slot == 0)
            continue;
        ToneTarget target = toneFor(sky, pulls, slot, note);
        if (voice) {
            voice->steer(target);
        } else if (ToneVoice* fresh = freeVoice()) {
            fresh->start(slot, note, target);
        }
    }
}

ToneTarget SkySynth::toneFor(const SkySnapshot& sky,
                             const std::array<double, sim::kSlotCount>& pulls, int slot,
                             int note) const
{
    ToneTarget target;
    target.frequency = toneFrequency(note, speedOf(sky.table, slot));
    target.amplitude = static_cast<float>(toneLoudness(pulls[slot])) * levelFor(slot, sky.followed);
    target.balance = placeOf(sky, slot);
    return target;
}

double SkySynth::placeOf(const SkySnapshot& sky, int slot) const
{
    return balance(sky.table.mx[slot], sky.window.width);
}

ToneVoice* SkySynth::voiceOn(int note)
{
    for (ToneVoice& v : voices_) {
        if (v.sounding() && v.note() == note)
            return &v;
    }
    return nullptr;
}

ToneVoice* SkySynth::freeVoice()
{
    for (ToneVoice& v : voices_) {
        if (v.free())
            return &v;
    }
    return nullptr;
}

// The totals only grow; a total that fell (a new run) is taken as it is,
// with no sound, as is everything before the first snapshot heard.
void SkySynth::hearEvents(const SkySnapshot& sky)
{
    if (sky.launches > last_.launches) {
        int slot = appearedSlot(sky);
        launch_.request(launchSound(slot ? placeOf(sky, slot) : 0.5));
    }
    if (sky.merges > last_.merges) {
        int slot = grownSlot(sky);
        merge_.request(mergeSound(sky.mergedMass, slot ? placeOf(sky, slot) : 0.5));
    }
    if (sky.exits > last_.exits)
        exit_.request(exitSound(balance(sky.exitX, sky.window.width)));
    if (sky.announcements > last_.announcements)
        ducker_.duck(now_);
}

// The newest body: the highest slot that was empty in the last snapshot.
int SkySynth::appearedSlot(const SkySnapshot& sky) const
{
    for (int i = sim::kLastSlot; i >= sim::kFirstSlot; --i) {
        if (sky.table.m[i] > 0 && last_.table.m[i] == 0)
            return i;
    }
    return 0;
}

// The survivor of the heaviest merge: a body that grew to the merged mass.
int SkySynth::grownSlot(const SkySnapshot& sky) const
{
    for (int i = sim::kFirstSlot; i <= sim::kLastSlot; ++i) {
        if (sky.table.m[i] == sky.mergedMass && last_.table.m[i] < sky.mergedMass)
            return i;
    }
    return 0;
}

void SkySynth::render(float* out, int frames)
{
    if (out == nullptr)
        return;
    while (frames > 0) {
        int span = std::min<int>(frames, kGrid - static_cast<int>(now_ % kGrid));
        renderSpan(out, span);
        out += span * kChannels;
        frames -= span;
    }
}

void SkySynth::renderSpan(float* out, int frames)
{
    if (now_ % kGrid == 0) {
        launch_.startIfDue(now_);
        merge_.startIfDue(now_);
        exit_.startIfDue(now_);
    }
    std::fill(out, out + frames * kChannels, 0.0f);
    for (ToneVoice& v : voices_)
        v.addTo(out, frames);
    launch_.addTo(out, frames);
    merge_.addTo(out, frames);
    exit_.addTo(out, frames);
    for (int n = 0; n < frames; ++n) {
        float g = ducker_.next(now_ + static_cast<std::uint64_t>(n));
        out[2 * n] *= g;
        out[2 * n + 1] *= g;
    }
    limiter_.process(out, frames);
    now_ += static_cast<std::uint64_t>(frames);
}

std::vector<int> SkySynth::voicedSlots() const
{
    std::vector<int> slots;
    for (int slot : choice_.holders()) {
        if (slot != 0)
            slots.push_back(slot);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

}  // namespace sound
