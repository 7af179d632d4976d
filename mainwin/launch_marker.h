#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

// The mark of the keyboard's launch point: a small cross round the point's
// pixel, painted over the window's image, never into it, so that no erase
// by overdrawing ever meets it. Its middle is left open: a body or the end
// of the band at the point stays in sight.
QRect launchMarkerArea(QPoint pixel);
void paintLaunchMarker(QPainter& painter, QPoint pixel, QColor colour);
