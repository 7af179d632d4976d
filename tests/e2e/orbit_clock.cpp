#include "orbit_clock.h"

#include <cmath>
#include <numbers>

#include "pixel_scan.h"
#include "veltrisa_layout.h"

namespace {

double twipsPerTick()
{
    return lightBodySpeedTwips();
}

}  // namespace

double OrbitClock::period()
{
    return 2 * std::numbers::pi * orbitRadiusTwips() / twipsPerTick();
}

std::optional<double> OrbitClock::ticksNear(double estimate) const
{
    PolledShot shot = app_.grabMainUntil(
        [&](const QImage& image) { return orbit_.find(image, kMassOneRed).has_value(); });
    if (!shot.held)
        return std::nullopt;
    const double arcPixels =
        orbit_.arc(clientPixelOfTwips(kLightStartTwips), *orbit_.find(shot.image, kMassOneRed));
    const double withinOrbit = arcPixels * kTwipsPerPixel / twipsPerTick();
    return withinOrbit + std::round((estimate - withinOrbit) / period()) * period();
}
