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

// The one mapping from twips to pixels, for points and line ends alike, so an
// erase in black covers its drawing exactly. A coordinate that is not a
// number lands far off every surface.
QPoint twipsToPixel(double x, double y);

// A control at (left, top) twips of size width x height twips.
QRect twipsRect(int left, int top, int width, int height);

double pixelsToTwips(double pixels);

sim::Extent outerExtentOfClient(QSize clientPixels);
