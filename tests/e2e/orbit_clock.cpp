#include "orbit_clock.h"

#include <cmath>
#include <numbers>

#include "pixel_scan.h"
#include "veltrisa_layout.h"

namespace {

// How far off its circle the body is still taken for the start-up planet.
constexpr double kOffCircle = 15;

double twipsPerTick()
{
    return lightBodySpeedTwips();
}

QPointF centre()
{
    return kHeavyStartTwips / kTwipsPerPixel;
}

double orbitPixels()
{
    return orbitRadiusTwips() / kTwipsPerPixel;
}

// The one pixel of the light body's colour near its circle.
std::optional<QPoint> findPlanet(const QImage& image)
{
    std::optional<QPoint> found;
    for (QPoint p : pixelsOfColour(image, kMassOneRed)) {
        const QPointF offset = QPointF(p) + QPointF(0.5, 0.5) - centre();
        if (std::abs(std::hypot(offset.x(), offset.y()) - orbitPixels()) > kOffCircle)
            continue;
        if (found)
            return std::nullopt;
        found = p;
    }
    return found;
}

}  // namespace

double OrbitClock::period()
{
    return 2 * std::numbers::pi * orbitRadiusTwips() / twipsPerTick();
}

std::optional<double> OrbitClock::ticksNear(double estimate) const
{
    PolledShot shot =
        app_.grabMainUntil([&](const QImage& image) { return findPlanet(image).has_value(); });
    if (!shot.held)
        return std::nullopt;
    const QPointF offset = QPointF(*findPlanet(shot.image)) + QPointF(0.5, 0.5) - centre();
    // Anticlockwise on the screen from straight above the centre.
    const double angle = std::atan2(-offset.y(), offset.x()) - std::numbers::pi / 2;
    const double withinOrbit =
        std::remainder(angle, 2 * std::numbers::pi) / (2 * std::numbers::pi) * period();
    return withinOrbit + std::round((estimate - withinOrbit) / period()) * period();
}
