/*
 * Renders scenes through a synthesizer into interleaved stereo samples and measures the result:
 * energy, balance, peak, steps, pitch and stretches of sound. The measuring functions only read
 * the samples, so one rendering can be measured in several ways.
 */
#include "sound_probe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundtest {

Stereo Stereo::slice(std::size_t from, std::size_t to) const
{
    // The end is clamped first, then the start to it, so the range can't run backwards: with 10
    // frames, slice(12, 20) becomes [10, 10) and is empty.
    to = std::min(to, frames());
    from = std::min(from, to);
    Stereo part;
    part.samples.assign(samples.begin() + static_cast<std::ptrdiff_t>(2 * from),
                        samples.begin() + static_cast<std::ptrdiff_t>(2 * to));
    return part;
}

void Stereo::append(const Stereo& more)
{
    samples.insert(samples.end(), more.samples.begin(), more.samples.end());
}

Stereo renderTicks(sound::SkySynth& synth, const sound::SkySnapshot& sky, int ticks)
{
    // The synth belongs to the caller, so a second call with it carries on from the state the
    // first one left.
    Stereo out;
    out.samples.resize(static_cast<std::size_t>(ticks) * kTickFrames * 2);
    for (int t = 0; t < ticks; ++t) {
        synth.hear(sky);
        synth.render(out.samples.data() + static_cast<std::size_t>(t) * kTickFrames * 2,
                     kTickFrames);
    }
    return out;
}

sound::SkySnapshot pulledBody(double x, double speed, double distance, sim::Mass heavy)
{
    sound::SkySnapshot sky;
    sky.window = kWindow;
    sky.table.m[1] = 1;
    sky.table.mx[1] = x;
    sky.table.my[1] = 1000;
    sky.table.vx[1] = speed;
    sky.table.m[2] = heavy;
    sky.table.mx[2] = x;
    sky.table.my[2] = 1000 + distance;
    return sky;
}

std::vector<float> mono(const Stereo& s)
{
    std::vector<float> m(s.frames());
    for (std::size_t f = 0; f < m.size(); ++f)
        m[f] = s.left(f) + s.right(f);
    return m;
}

double energyLeft(const Stereo& s)
{
    double e = 0;
    for (std::size_t f = 0; f < s.frames(); ++f)
        e += double(s.left(f)) * s.left(f);
    return e;
}

double energyRight(const Stereo& s)
{
    double e = 0;
    for (std::size_t f = 0; f < s.frames(); ++f)
        e += double(s.right(f)) * s.right(f);
    return e;
}

double rightShare(const Stereo& s)
{
    double l = energyLeft(s);
    double r = energyRight(s);
    return l + r > 0 ? r / (l + r) : 0.5;
}

double rms(const Stereo& s)
{
    if (s.samples.empty())
        return 0;
    // Divides by samples, not frames, so the same sine on both channels gives 0.707 of its peak.
    return std::sqrt((energyLeft(s) + energyRight(s)) / static_cast<double>(s.samples.size()));
}

float peak(const Stereo& s)
{
    float p = 0;
    for (float x : s.samples)
        p = std::max(p, std::abs(x));
    return p;
}

float largestStep(const Stereo& s)
{
    float step = 0;
    // Samples i and i - 2 belong to the same channel. The step into the first frame isn't seen, so
    // a seam between two renderings shows only once they are joined.
    for (std::size_t i = 2; i < s.samples.size(); ++i)
        step = std::max(step, std::abs(s.samples[i] - s.samples[i - 2]));
    return step;
}

double magnitudeAt(const std::vector<float>& signal, double hz)
{
    double w = 2 * std::numbers::pi * hz / kRate;
    double c = 2 * std::cos(w);
    double s1 = 0;
    double s2 = 0;
    for (float x : signal) {
        double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The last two states give the squared magnitude; rounding can take it just below zero, which
    // the square root must not get. The result isn't divided by the length, so compare signals of
    // equal length.
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2));
}

double strongestFrequency(const std::vector<float>& signal, double lo, double hi)
{
    double best = lo;
    // Below any magnitude, so the first frequency is taken even in silence; on a tie the lower one
    // stays.
    double bestMagnitude = -1;
    for (double hz = lo; hz <= hi; hz += 0.5) {
        double m = magnitudeAt(signal, hz);
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = hz;
        }
    }
    return best;
}

std::vector<SoundRun> soundRuns(const Stereo& s)
{
    const std::size_t quiet = kRate / 1000;
    std::vector<SoundRun> runs;
    std::size_t silentSince = 0;
    bool inRun = false;
    for (std::size_t f = 0; f < s.frames(); ++f) {
        bool silent = s.left(f) == 0 && s.right(f) == 0;
        if (!silent) {
            if (!inRun)
                runs.push_back({f, f + 1});
            inRun = true;
            runs.back().to = f + 1;
            // The frame after the last one heard. If quiet is 48 and sound stops after frame 99,
            // this is 100 and frame 147 closes the run (148 - 100 = 48). A shorter gap stays
            // inside the run.
            silentSince = f + 1;
        } else if (inRun && f + 1 - silentSince >= quiet) {
            inRun = false;
        }
    }
    return runs;
}

}  // namespace soundtest
