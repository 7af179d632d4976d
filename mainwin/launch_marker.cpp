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

void paintLaunchMarker(QPainter& painter, QPoint pixel, QColor colour)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    for (QPoint arm : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        painter.drawLine(pixel + arm * kInner, pixel + arm * kOuter);
}
