#pragma once

#include <cstddef>
#include <vector>

#include "sound/sky_snapshot.h"
#include "sound/sky_synth.h"

namespace soundtest {

inline constexpr int kRate = sound::kSampleRate;
inline constexpr int kTickFrames = kRate / 100;
inline constexpr sim::Extent kWindow{7695, 7785};

// Interleaved stereo samples, as the synthesizer renders them.
struct Stereo {
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / 2; }
    float left(std::size_t f) const { return samples[2 * f]; }
    float right(std::size_t f) const { return samples[2 * f + 1]; }
    // Frames [from, to), clamped to what there is.
    Stereo slice(std::size_t from, std::size_t to) const;
    void append(const Stereo& more);
};

// Hears `sky` and renders one tick's frames after it, `ticks` times.
Stereo renderTicks(sound::SkySynth& synth, const sound::SkySnapshot& sky, int ticks);

// A still scene: a light body in slot 1 at (x, y) moving at `speed` to the
// right, pulled by a heavy one in slot 2 `distance` twips below it.
sound::SkySnapshot pulledBody(double x, double speed, double distance, sim::Mass heavy = 1000);

std::vector<float> mono(const Stereo& s);
double energyLeft(const Stereo& s);
double energyRight(const Stereo& s);
// The right channel's share of the energy, 0.5 when there is none.
double rightShare(const Stereo& s);
double rms(const Stereo& s);
float peak(const Stereo& s);
// The largest jump between two neighbouring samples of one channel.
float largestStep(const Stereo& s);

// The magnitude of one frequency in a signal, by Goertzel's recurrence.
double magnitudeAt(const std::vector<float>& signal, double hz);
// The frequency between lo and hi, scanned in 0.5 Hz steps, that is
// strongest in the signal.
double strongestFrequency(const std::vector<float>& signal, double lo, double hi);

// The runs of sound between stretches of at least a millisecond of exact
// silence, as [first frame, end frame) pairs.
struct SoundRun {
    std::size_t from;
    std::size_t to;
};
std::vector<SoundRun> soundRuns(const Stereo& s);

}  // namespace soundtest
