#pragma once

#include <QMargins>
#include <QRect>

#include "winsys/geometry.h"

// The frame a window is taken to have until the window manager tells the
// one it draws: that of winsys/geometry.h.
inline constexpr QMargins kGuessedFrame{kFramePixels, kFramePixels + kTitleBarPixels, kFramePixels,
                                        kFramePixels};

// A window opens at its own place. Only where that place would put part of
// its frame off the available area of the screen is it moved, just far
// enough to fit; a window larger than the area keeps its top left corner on
// it, so the title bar stays within reach. Both rectangles are client
// geometries in logical pixels, as Qt's setGeometry takes them, and the frame
// is the one around the client; one that leaves no room for a client on
// the area is not believed, and the guessed one is used.
QRect fittedClientGeometry(QRect client, QRect available, QMargins frame = kGuessedFrame);
