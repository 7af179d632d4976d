/*
 * Measures interleaved stereo samples: level and balance from mean squares, pitch from the power
 * at each scanned frequency, and the moments when a sound or a given tone begins. The pitch
 * methods share one path, in which both channels are averaged, windowed and passed to powerAt, and
 * the largest result is turned back into a frequency. toneAfter uses the same power on unwindowed
 * spans, since it needs a true amplitude.
 */
#include "stereo_recording.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// 240 frames, held against the 9600 before them.
constexpr int kOnsetSpan = StereoRecording::kRate / 200;
constexpr int kOnsetHistory = StereoRecording::kRate / 5;
// 96 frames, in which a 3 kHz sine makes six whole cycles; the search moves on by 12 frames, a
// quarter of a millisecond.
constexpr int kToneSpan = StereoRecording::kRate / 500;
constexpr int kToneStep = kToneSpan / 8;

double decibels(double magnitude)
{
    return magnitude > 0 ? 20 * std::log10(magnitude) : -std::numeric_limits<double>::infinity();
}

// The power of one frequency in a windowed span, by Goertzel's recurrence.
double powerAt(const std::vector<double>& span, double frequency)
{
    const double coefficient =
        2 * std::cos(2 * std::numbers::pi * frequency / StereoRecording::kRate);
    double previous = 0;
    double beforePrevious = 0;
    for (double x : span) {
        const double current = x + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // The last two states are enough for the squared magnitude. It is not divided by the span's
    // length, so only spans of equal length compare directly.
    return previous * previous + beforePrevious * beforePrevious -
           coefficient * previous * beforePrevious;
}

}  // namespace

StereoRecording::StereoRecording(std::vector<float> samples) : samples_(std::move(samples))
{
    // Drops an odd last sample, so that each left has its right: 5 samples become 4.
    samples_.resize(samples_.size() / 2 * 2);
}

double StereoRecording::Energy::balance() const
{
    return total() > 0 ? (right - left) / total() : 0;
}

StereoRecording::Energy StereoRecording::energy(int first, int count) const
{
    // Taken before first is raised to 0, so frames before the recording shorten the span: first
    // -10 and count 30 leave frames 0 to 19. The mean is over the frames left, and an empty span
    // gives zeros.
    const int end = std::min(frames(), first + count);
    first = std::max(0, first);
    Energy e;
    for (int frame = first; frame < end; ++frame) {
        const double left = samples_[2 * static_cast<std::size_t>(frame)];
        const double right = samples_[2 * static_cast<std::size_t>(frame) + 1];
        e.left += left * left;
        e.right += right * right;
    }
    if (end > first) {
        e.left /= end - first;
        e.right /= end - first;
    }
    return e;
}

double StereoRecording::peakDbfs() const
{
    return peakDbfs(0, frames());
}

double StereoRecording::peakDbfs(int first, int count) const
{
    const int end = std::min(frames(), first + count);
    double peak = 0;
    for (int k = 2 * std::max(0, first); k < 2 * end; ++k)
        peak = std::max(peak, std::abs(static_cast<double>(samples_[static_cast<std::size_t>(k)])));
    return decibels(peak);
}

double StereoRecording::mono(int frame) const
{
    // A tone in one channel alone counts at half its amplitude here, and opposite channels cancel.
    const auto k = 2 * static_cast<std::size_t>(frame);
    return (static_cast<double>(samples_[k]) + samples_[k + 1]) / 2;
}

// Through a Hann window, so that a strong tone does not leak far.
std::vector<double> StereoRecording::windowed(int first, int count) const
{
    first = std::max(0, first);
    const int end = std::min(frames(), first + count);
    std::vector<double> span;
    for (int frame = first; frame < end; ++frame) {
        // Runs from 0 to a whole turn, which makes the weight 0 at both ends and 1 in the middle;
        // the max keeps a one-frame span from dividing by zero.
        const double phase = 2 * std::numbers::pi * (frame - first) / std::max(1, end - first - 1);
        span.push_back(mono(frame) * (0.5 - 0.5 * std::cos(phase)));
    }
    return span;
}

std::vector<double> StereoRecording::powers(int first, int count, double low, double high,
                                            double step) const
{
    const std::vector<double> span = windowed(first, count);
    std::vector<double> power;
    for (double frequency = low; frequency <= high; frequency += step)
        power.push_back(powerAt(span, frequency));
    return power;
}

namespace {

double frequencyOfMost(const std::vector<double>& power, double low, double step)
{
    const auto most = std::max_element(power.begin(), power.end());
    // The place in the scan gives the frequency: from 50 Hz in steps of 5, index 10 is 100 Hz.
    // Equal powers, as in silence, give the lowest.
    return low + step * static_cast<double>(most - power.begin());
}

}  // namespace

double StereoRecording::strongestFrequency(int first, int count, double low, double high,
                                           double step) const
{
    return frequencyOfMost(powers(first, count, low, high, step), low, step);
}

double StereoRecording::strongestNewFrequency(int first, int count, int since, double low,
                                              double high, double step) const
{
    std::vector<double> grown = powers(first, count, low, high, step);
    // Whole spans only: from 0 to 1000 with a count of 300 there are three, and the last 100
    // frames are left out.
    const int spans = std::max(1, (first - since) / count);
    for (int k = 0; k < spans; ++k) {
        const std::vector<double> before = powers(since + k * count, count, low, high, step);
        for (std::size_t n = 0; n < grown.size(); ++n)
            grown[n] -= before[n] / spans;
    }
    return frequencyOfMost(grown, low, step);
}

std::optional<int> StereoRecording::onsetAfter(int from, double factor, double floor) const
{
    // Starts no earlier than 200 ms in, so that the history is always full length, and moves on by
    // 1 ms.
    for (int frame = std::max(from, kOnsetHistory); frame + kOnsetSpan <= frames();
         frame += kOnsetSpan / 5) {
        const double now = energy(frame, kOnsetSpan).total();
        const double before = energy(frame - kOnsetHistory, kOnsetHistory).total();
        // Both are means, so their different lengths do not matter. After digital silence the
        // factor test passes for any sound, and the floor alone decides.
        if (now > floor && now > factor * before)
            return frame;
    }
    return std::nullopt;
}

std::optional<int> StereoRecording::toneAfter(int from, double frequency, double amplitude) const
{
    std::vector<double> span(kToneSpan);
    for (int frame = std::max(0, from); frame + kToneSpan <= frames(); frame += kToneStep) {
        for (int k = 0; k < kToneSpan; ++k)
            span[static_cast<std::size_t>(k)] = mono(frame + k);
        // A sine of amplitude A over N frames has a power near (A * N / 2) squared, which this
        // undoes: 0.25 over 96 frames gives a root of 12, and 2 * 12 / 96 is 0.25 again.
        if (2 * std::sqrt(powerAt(span, frequency)) / kToneSpan >= amplitude)
            return frame;
    }
    return std::nullopt;
}
