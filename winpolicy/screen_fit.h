#pragma once

#include <QObject>
#include <QRect>

#include "winpolicy/frame_extents.h"

class QScreen;
class QWidget;

// Keeps a top-level window on the available area of the screens while the
// program runs: when that area changes (a monitor unplugged, the screen made
// smaller, a panel bar added), a window that no longer fits moves just far
// enough to fit, by the rule it was placed by at start; a window that still
// fits stays where it is. The frame is the one the window manager says it
// draws, where it says so (_NET_FRAME_EXTENTS), and the window is fitted
// again when it does; until then the guessed one of fitted_geometry.h. A
// child of the window, it goes with it.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget& window);

    // Fits the window to the available area of the screen that holds its
    // top left corner, or else of the screen it is on.
    void refit();
    void refitTo(QRect available);

private:
    void watch(QScreen* screen);

    QWidget& window_;
    FrameExtents frame_;
};
