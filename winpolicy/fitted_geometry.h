#pragma once

#include <QRect>

// A window opens at its own place. Only where that place would put part of
// its frame off the available area of the screen is it moved, just far
// enough to fit; a window larger than the area keeps its top left corner on
// it, so the title bar stays within reach. Both rectangles are client
// geometries in logical pixels, as Qt's setGeometry takes them; the frame
// around the client is the one of winsys/geometry.h.
QRect fittedClientGeometry(QRect client, QRect available);
