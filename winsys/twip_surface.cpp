#include "twip_surface.h"

#include <QPainter>
#include <QPen>

#include "geometry.h"

namespace {

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

}  // namespace

TwipSurface::TwipSurface(QSize pixels, QColor clearColour)
    : image_(pixels, QImage::Format_ARGB32_Premultiplied), clearColour_(clearColour)
{
    clear();
}

void TwipSurface::point(double x, double y, Rgb colour)
{
    QPoint p = twipsToPixel(x, y);
    if (image_.rect().contains(p))
        image_.setPixel(p, qRgb(colour.r, colour.g, colour.b));
}

void TwipSurface::line(double x1, double y1, double x2, double y2, Rgb colour)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(colour), 1));
    painter.drawLine(twipsToPixel(x1, y1), twipsToPixel(x2, y2));
}

void TwipSurface::clear()
{
    image_.fill(clearColour_);
}
