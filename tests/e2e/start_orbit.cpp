#include "start_orbit.h"

#include <cmath>
#include <numbers>

#include "pixel_scan.h"
#include "veltrisa_layout.h"

namespace {

QPointF orbitCentre()
{
    return kHeavyStartTwips / kTwipsPerPixel;
}

double orbitRadius()
{
    return orbitRadiusTwips() / kTwipsPerPixel;
}

}  // namespace

StartOrbit::StartOrbit(QPointF scale, double tolerance) : scale_(scale), tolerance_(tolerance) {}

StartOrbit StartOrbit::onMainWindow()
{
    return StartOrbit(QPointF(1, 1), 3);
}

// A minimap pixel spans more than three main-window pixels, so the circle is
// only known to about that much.
StartOrbit StartOrbit::onMinimap()
{
    return StartOrbit(QPointF(kMinimapTwips.width() / kMainOuterTwips.width(),
                              kMinimapTwips.height() / kMainOuterTwips.height()),
                      6);
}

QPointF StartOrbit::inMainWindowPixels(QPoint pixel) const
{
    QPointF centre = QPointF(pixel) + QPointF(0.5, 0.5);
    return QPointF(centre.x() / scale_.x(), centre.y() / scale_.y());
}

bool StartOrbit::contains(QPoint pixel) const
{
    QPointF offset = inMainWindowPixels(pixel) - orbitCentre();
    return std::abs(std::hypot(offset.x(), offset.y()) - orbitRadius()) <= tolerance_;
}

std::optional<QPoint> StartOrbit::find(const QImage& image, QRgb colour) const
{
    std::optional<QPoint> found;
    for (QPoint p : pixelsOfColour(image, colour)) {
        if (!contains(p))
            continue;
        if (found)
            return std::nullopt;
        found = p;
    }
    return found;
}

double StartOrbit::angle(QPoint pixel) const
{
    QPointF offset = inMainWindowPixels(pixel) - orbitCentre();
    return std::atan2(-offset.y(), offset.x());
}

double StartOrbit::arc(QPoint from, QPoint to) const
{
    return std::remainder(angle(to) - angle(from), 2 * std::numbers::pi) * orbitRadius();
}
