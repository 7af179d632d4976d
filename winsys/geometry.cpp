/*
 * Converts between twips and pixels and works out a window's outer size from its client size.
 */
#include "winsys/geometry.h"

#include <algorithm>
#include <cmath>

QRect twipsRect(int left, int top, int width, int height)
{
    // Integer division cuts toward zero, unlike toPixel: -20 twips give -1, not -2.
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
