#pragma once

#include <optional>
#include <vector>

// What was recorded from a sink's monitor: stereo frames of 32-bit floats,
// left and right interleaved, as parec writes them raw. Frames count from
// the first one recorded; spans that reach past the end are cut short.
class StereoRecording {
public:
    static constexpr int kRate = 48000;

    explicit StereoRecording(std::vector<float> samples);

    int frames() const { return static_cast<int>(samples_.size() / 2); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
    static int framesOf(double seconds) { return static_cast<int>(seconds * kRate); }

    // Mean square of each channel over a span.
    struct Energy {
        double left = 0;
        double right = 0;
        double total() const { return left + right; }
        // From -1 (all left) to 1 (all right); 0 for silence.
        double balance() const;
    };
    Energy energy(int first, int count) const;

    // The largest magnitude of any sample, in dB below full scale.
    double peakDbfs() const;
    // The same over a span; -inf for digital silence.
    double peakDbfs(int first, int count) const;

    // The frequency of the strongest component of both channels together,
    // scanned in steps of `step` Hz from `low` to `high` through a Hann
    // window.
    double strongestFrequency(int first, int count, double low, double high, double step = 5) const;

    // The same for what is new in the span: the frequency whose power grew
    // most over its mean power in the spans of the same length from
    // `since` up to `first`, so that steady tones heard before count for
    // nothing.
    double strongestNewFrequency(int first, int count, int since, double low, double high,
                                 double step = 5) const;

    // The first frame at or after `from` where a 5 ms span carries more than
    // `factor` times the mean energy of the 200 ms before it, and more than
    // `floor` (a mean square); nothing when none does.
    std::optional<int> onsetAfter(int from, double factor, double floor) const;

    // The first frame at or after `from` where a 2 ms span holds a sine of
    // the frequency at `amplitude` of full scale or more, both channels
    // together; nothing when none does.
    std::optional<int> toneAfter(int from, double frequency, double amplitude) const;

private:
    double mono(int frame) const;
    std::vector<double> windowed(int first, int count) const;
    std::vector<double> powers(int first, int count, double low, double high, double step) const;

    std::vector<float> samples_;
};
