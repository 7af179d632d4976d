#include "winsys/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any screen, yet well inside int, so that clipping stays cheap
// and the conversion is always defined.
constexpr double kFarAway = 1.0e6;

int toPixel(double twips)
{
    double px = twips / kTwipsPerPixel;
    if (std::isnan(px))
        return static_cast<int>(-kFarAway);
    return static_cast<int>(std::floor(std::clamp(px, -kFarAway, kFarAway)));
}

}  // namespace

QPoint twipsToPixel(double x, double y)
{
    return QPoint(toPixel(x), toPixel(y));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

double pixelsToTwips(double pixels)
{
    return pixels * kTwipsPerPixel;
}

sim::Extent outerExtentOfClient(QSize clientPixels)
{
    int width = clientPixels.width() + 2 * kFramePixels;
    int height = clientPixels.height() + 2 * kFramePixels + kTitleBarPixels;
    return sim::Extent{pixelsToTwips(width), pixelsToTwips(height)};
}
