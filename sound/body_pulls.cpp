#include "sound/body_pulls.h"

#include <algorithm>
#include <cmath>

#include "sim/body_sweep.h"

namespace sound {

namespace {

bool holdsBody(const sim::BodyTable& t, int i)
{
    return t.m[i] > 0 && std::isfinite(t.mx[i]) && std::isfinite(t.my[i]);
}

}  // namespace

std::array<double, sim::kSlotCount> bodyPulls(const sim::BodyTable& t, double G)
{
    std::array<double, sim::kSlotCount> ax{};
    std::array<double, sim::kSlotCount> ay{};
    for (int i = sim::kFirstSlot; i <= sim::kLastSlot; ++i) {
        if (!holdsBody(t, i))
            continue;
        for (int j = i + 1; j <= sim::kLastSlot; ++j) {
            if (!holdsBody(t, j))
                continue;
            double dx = t.mx[j] - t.mx[i];
            double dy = t.my[j] - t.my[i];
            double r = std::hypot(dx, dy);
            // Two bodies at one point pull each other no way in particular.
            if (r == 0)
                continue;
            double scale = G / (std::max(r * r, sim::kMergeDistance * sim::kMergeDistance) * r);
            ax[i] += static_cast<double>(t.m[j]) * scale * dx;
            ay[i] += static_cast<double>(t.m[j]) * scale * dy;
            ax[j] -= static_cast<double>(t.m[i]) * scale * dx;
            ay[j] -= static_cast<double>(t.m[i]) * scale * dy;
        }
    }
    std::array<double, sim::kSlotCount> pulls{};
    for (int i = sim::kFirstSlot; i <= sim::kLastSlot; ++i) {
        double a = std::hypot(ax[i], ay[i]);
        pulls[i] = std::isfinite(a) ? a : 0;
    }
    return pulls;
}

}  // namespace sound
