/*
 * Turns a screen's refresh rate into the length of one frame.
 */
#include "winpolicy/screen_frame.h"

#include <cmath>

#include <QScreen>

namespace {

constexpr double kSlowestRefreshHz = 20;
constexpr double kFastestRefreshHz = 1000;

}  // namespace

std::chrono::nanoseconds framePeriodAt(double refreshHz)
{
    if (!std::isfinite(refreshHz) || refreshHz < kSlowestRefreshHz || refreshHz > kFastestRefreshHz)
        return {};
    // The fraction is cut off: 60 Hz gives 16666666 ns.
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / refreshHz));
}

std::chrono::nanoseconds screenFramePeriod(const QScreen* screen)
{
    // No screen counts as 0 Hz, below the slowest accepted rate.
    return framePeriodAt(screen ? screen->refreshRate() : 0);
}
