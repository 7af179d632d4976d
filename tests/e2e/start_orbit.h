#pragma once

#include <optional>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRgb>

// The circle on which the light start-up body goes round the heavy one, as
// drawn on the main window or on the panel's minimap. The light body keeps
// a steady speed on it, which makes it the program's own clock: distances
// along the orbit count ticks, whatever the machine's load.
class StartOrbit {
public:
    static StartOrbit onMainWindow();
    // For pixels of the minimap's drawing area.
    static StartOrbit onMinimap();

    bool contains(QPoint pixel) const;

    // The one pixel of this colour on the orbit; nothing when there is none
    // or more than one.
    std::optional<QPoint> find(const QImage& image, QRgb colour) const;

    // Anticlockwise on the screen, in radians; 0 is right of the centre,
    // pi / 2 straight above it.
    double angle(QPoint pixel) const;

    // How far a body went anticlockwise from one pixel to the other, in
    // pixels of the main window; negative for a clockwise move.
    double arc(QPoint from, QPoint to) const;

private:
    StartOrbit(QPointF scale, double tolerance);
    QPointF inMainWindowPixels(QPoint pixel) const;

    QPointF scale_;     // pixels of this drawing per pixel of the main window
    double tolerance_;  // off the circle, in pixels of the main window
};
