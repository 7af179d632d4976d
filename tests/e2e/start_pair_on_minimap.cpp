#include "start_pair_on_minimap.h"

#include <chrono>

#include "pixel_scan.h"
#include "start_orbit.h"
#include "veltrisa_layout.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kRefreshTimeout = 5s;

}  // namespace

PolledShot minimapShowingStartPair(const VeltrisaApp& app, QRgb heavyColour, QRgb lightColour)
{
    const StartOrbit orbit = StartOrbit::onMinimap();
    const QPoint heavy = minimapPixelOfTwips(kHeavyStartTwips);
    return app.grabMinimapUntil(
        [&](const QImage& minimap) {
            return hasColour(minimap, heavy, heavyColour) &&
                   pixelsOfColour(minimap, heavyColour).size() == 1 &&
                   orbit.find(minimap, lightColour) &&
                   pixelsOfColour(minimap, lightColour).size() == 1;
        },
        kRefreshTimeout);
}
