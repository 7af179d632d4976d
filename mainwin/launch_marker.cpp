#include "mainwin/launch_marker.h"

#include <QPainter>

namespace {

// The arms run from two to six pixels off the middle.
constexpr int kInner = 2;
constexpr int kOuter = 6;

}  // namespace

QRect launchMarkerArea(QPoint pixel)
{
    return QRect(pixel - QPoint(kOuter, kOuter), pixel + QPoint(kOuter, kOuter));
}

// Filled pixel by pixel rather than stroked: at any scale factor each arm
// then covers whole device pixels, as the image's own pixels do.
void paintLaunchMarker(QPainter& painter, QPoint pixel, QColor colour)
{
    constexpr int length = kOuter - kInner + 1;
    painter.fillRect(QRect(pixel.x() + kInner, pixel.y(), length, 1), colour);
    painter.fillRect(QRect(pixel.x() - kOuter, pixel.y(), length, 1), colour);
    painter.fillRect(QRect(pixel.x(), pixel.y() + kInner, 1, length), colour);
    painter.fillRect(QRect(pixel.x(), pixel.y() - kOuter, 1, length), colour);
}
