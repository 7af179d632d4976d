#include "sim/mass_colour.h"

#include <algorithm>
#include <cmath>

namespace sim {

Rgb massColour(Mass m)
{
    double c = std::min(static_cast<double>(m) / 100.0 * 255.0, 255.0);
    // nearbyint rounds halves to even under the default rounding mode:
    // mass 50 gives 127.5, drawn as 128.
    int k = static_cast<int>(std::nearbyint(c));
    return Rgb{255, k, k};
}

}  // namespace sim
