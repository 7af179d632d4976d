#pragma once

#include <cstdint>

namespace sound {

// Lowers the whole sound while the program's own words are spoken: to a
// sixth for a second and a half after each announcement, gliding down in
// 80 ms and back up in 300 ms so that it never jumps.
class Ducker {
public:
    explicit Ducker(int sampleRate);

    void duck(std::uint64_t now);
    // The gain for sample `now`; call once a sample, in order.
    float next(std::uint64_t now)
    {
        if (now < until_)
            gain_ = gain_ - down_ > kLow ? gain_ - down_ : kLow;
        else if (gain_ < 1)
            gain_ = gain_ + up_ < 1 ? gain_ + up_ : 1;
        return gain_;
    }

private:
    static constexpr float kLow = 1.0f / 6;

    std::uint64_t hold_;
    float down_;
    float up_;
    std::uint64_t until_ = 0;
    float gain_ = 1;
};

}  // namespace sound
