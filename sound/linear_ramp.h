#pragma once

namespace sound {

// A value that glides to its target in a given number of samples, one equal
// step a sample, so that a parameter set once a tick never jumps.
class LinearRamp {
public:
    explicit LinearRamp(float value = 0) : value_(value), target_(value) {}

    void moveTo(float target, int samples)
    {
        target_ = target;
        if (samples <= 0) {
            value_ = target;
            left_ = 0;
            return;
        }
        step_ = (target - value_) / static_cast<float>(samples);
        left_ = samples;
    }

    float next()
    {
        if (left_ > 0) {
            value_ += step_;
            if (--left_ == 0)
                value_ = target_;
        }
        return value_;
    }

    float value() const { return value_; }
    float target() const { return target_; }
    bool settled() const { return left_ == 0; }

private:
    float value_;
    float target_;
    float step_ = 0;
    int left_ = 0;
};

}  // namespace sound
