#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "sim/extent.h"

// Twips are the system's one length unit; at 96 dpi a pixel spans 15 of them.
inline constexpr int kTwipsPerPixel = 15;

// The outer size of a window is decided once, at creation, from its client
// size: a 3 px frame on each side and a 25 px title bar. It is the same under
// every platform plugin, so the simulation never depends on a window manager.
inline constexpr int kFramePixels = 3;
inline constexpr int kTitleBarPixels = 25;

// Far beyond any screen, yet well inside int, so that clipping stays cheap
// and the conversion is always defined.
inline constexpr int kFarAwayPixels = 1'000'000;

// The pixel column or row a coordinate in twips falls in, rounded down. It
// is written out rather than calling floor: a tick converts every body's
// place twice, and the library call cost more than the rest of a point.
inline int toPixel(double twips)
{
    const double px = twips / kTwipsPerPixel;
    if (!(px > -kFarAwayPixels))  // also not a number
        return -kFarAwayPixels;
    if (px > kFarAwayPixels)
        return kFarAwayPixels;
    const int towardZero = static_cast<int>(px);
    return px < towardZero ? towardZero - 1 : towardZero;
}

// The one mapping from twips to pixels, for points and line ends alike, so an
// erase in black covers its drawing exactly. A coordinate that is not a
// number lands far off every surface.
inline QPoint twipsToPixel(double x, double y)
{
    return QPoint(toPixel(x), toPixel(y));
}

// A control at (left, top) twips of size width x height twips.
QRect twipsRect(int left, int top, int width, int height);

double pixelsToTwips(double pixels);

sim::Extent outerExtentOfClient(QSize clientPixels);
