#pragma once

#include <vector>

namespace sound {

// Holds the stereo peaks at or under a ceiling by turning the gain down
// smoothly before a loud sample arrives, never by cutting the wave.
//
// The signal is delayed by a short look-ahead of L samples. For each
// incoming frame the gain that would bring it to the ceiling is taken; the
// least of these over the last L frames, allowed to rise again only slowly
// (the release), is averaged over L frames. Every frame of that average
// window covers the frame then leaving the delay, so the averaged gain is
// never above what that frame needs: the ceiling holds exactly, and the
// gain falls as a straight glide over the look-ahead instead of a step.
class PeakLimiter {
public:
    PeakLimiter(int sampleRate, float ceiling);

    // In place, on `frames` interleaved stereo frames.
    void process(float* samples, int frames);

    float ceiling() const { return ceiling_; }

private:
    float neededGain(float left, float right) const;
    float leastRecent(float needed);
    float averaged(float gain);
    int wrapped(int i) const { return i < look_ ? i : i - look_; }

    float ceiling_;
    int look_;
    float release_;
    long long n_ = 0;
    // Where frame n_ goes in the rings of the delay and of the average.
    int at_ = 0;

    std::vector<float> delay_;  // interleaved, look_ frames
    // The least gain of the window, as a queue of rising values, in a ring.
    std::vector<long long> minAt_;
    std::vector<float> minValue_;
    int minHead_ = 0;
    int minCount_ = 0;

    float held_ = 1;
    std::vector<float> box_;
    double boxSum_;
};

}  // namespace sound
