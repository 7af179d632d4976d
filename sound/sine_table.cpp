#include "sound/sine_table.h"

#include <cmath>
#include <numbers>

namespace sound {

SineTable::SineTable()
{
    for (int k = 0; k <= kSize; ++k)
        table_[k] = static_cast<float>(std::sin(2 * std::numbers::pi * k / kSize));
}

std::uint32_t SineTable::increment(double hz, int sampleRate)
{
    double turns = hz / sampleRate;
    if (!(turns > 0) || turns >= 0.5)
        return 0;
    return static_cast<std::uint32_t>(turns * 4294967296.0);
}

}  // namespace sound
