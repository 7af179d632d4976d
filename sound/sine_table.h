#pragma once

#include <array>
#include <cstdint>

namespace sound {

// One cycle of a sine, read at a 32-bit phase with linear interpolation: the
// phase wraps by itself at a full turn, and a tone costs two reads and a
// multiply a sample instead of a call to sin.
class SineTable {
public:
    SineTable();

    float at(std::uint32_t phase) const
    {
        std::uint32_t index = phase >> kFractionBits;
        float fraction = static_cast<float>(phase & kFractionMask) * kFractionScale;
        float a = table_[index];
        return a + fraction * (table_[index + 1] - a);
    }

    // The phase step a sample for a frequency.
    static std::uint32_t increment(double hz, int sampleRate);

private:
    static constexpr int kIndexBits = 11;
    static constexpr int kSize = 1 << kIndexBits;
    static constexpr int kFractionBits = 32 - kIndexBits;
    static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    static constexpr float kFractionScale = 1.0f / static_cast<float>(1u << kFractionBits);

    // One entry more than a cycle, so that the last interpolation needs no wrap.
    std::array<float, kSize + 1> table_;
};

}  // namespace sound
