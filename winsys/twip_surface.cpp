#include "winsys/twip_surface.h"

#include <QPainter>
#include <QPen>

#include <utility>

#include "winsys/geometry.h"

namespace {

QColor toQColor(sim::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Drawing is always in opaque colours, so only a transparent clear colour
// needs an alpha channel.
QImage::Format formatFor(QColor clearColour)
{
    return clearColour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

TwipSurface::TwipSurface(QSize pixels, QColor clearColour)
    : image_(pixels, formatFor(clearColour)), clearColour_(clearColour)
{
    clear();
}

void TwipSurface::point(double x, double y, sim::Rgb colour)
{
    QPoint p = twipsToPixel(x, y);
    if (image_.rect().contains(p)) {
        image_.setPixel(p, qRgb(colour.r, colour.g, colour.b));
        changed_ |= QRect(p, QSize(1, 1));
    }
}

void TwipSurface::line(double x1, double y1, double x2, double y2, sim::Rgb colour)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(colour), 1));
    QPoint from = twipsToPixel(x1, y1);
    QPoint to = twipsToPixel(x2, y2);
    painter.drawLine(from, to);
    // A pixel of margin: the rasteriser may round a step past an end point.
    QRect touched = QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
    changed_ |= touched & image_.rect();
}

void TwipSurface::clear()
{
    image_.fill(clearColour_);
    changed_ = image_.rect();
}

QRect TwipSurface::takeChanged()
{
    return std::exchange(changed_, QRect());
}
