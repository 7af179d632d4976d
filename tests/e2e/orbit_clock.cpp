#include "orbit_clock.h"

#include <cmath>
#include <numbers>

#include "pixel_scan.h"
#include "veltrisa_layout.h"

namespace {

// How far off its circle the body is still taken for the start-up planet.
constexpr double kOffCircle = 15;

// How far from where it started the heavy body is looked for: a few orbits'
// drift.
constexpr double kHeavyDrift = 60;

QPointF pixelCentre(QPoint p)
{
    return QPointF(p) + QPointF(0.5, 0.5);
}

// The heavy body, about which the light one turns at its steady pace.
QPointF centreOf(const QImage& image)
{
    const QPointF start = kHeavyStartTwips / kTwipsPerPixel;
    std::optional<QPoint> heavy;
    for (QPoint p : pixelsOfColour(image, kWhite)) {
        const QPointF offset = pixelCentre(p) - start;
        if (std::hypot(offset.x(), offset.y()) > kHeavyDrift)
            continue;
        if (heavy)
            return start;
        heavy = p;
    }
    return heavy ? pixelCentre(*heavy) : start;
}

double orbitPixels()
{
    return orbitRadiusTwips() / kTwipsPerPixel;
}

// The one pixel of the light body's colour near its circle about the heavy
// one.
std::optional<QPoint> findPlanet(const QImage& image)
{
    const QPointF centre = centreOf(image);
    std::optional<QPoint> found;
    for (QPoint p : pixelsOfColour(image, kMassOneRed)) {
        const QPointF offset = pixelCentre(p) - centre;
        if (std::abs(std::hypot(offset.x(), offset.y()) - orbitPixels()) > kOffCircle)
            continue;
        if (found)
            return std::nullopt;
        found = p;
    }
    return found;
}

}  // namespace

double OrbitClock::radiansPerTick()
{
    return lightBodySpeedTwips() / orbitRadiusTwips();
}

std::optional<double> OrbitClock::angle() const
{
    PolledShot shot =
        app_.grabMainUntil([&](const QImage& image) { return findPlanet(image).has_value(); });
    if (!shot.held)
        return std::nullopt;
    const QPointF offset = pixelCentre(*findPlanet(shot.image)) - centreOf(shot.image);
    return std::remainder(std::atan2(-offset.y(), offset.x()) - std::numbers::pi / 2,
                          2 * std::numbers::pi);
}
