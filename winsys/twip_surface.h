#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "sim/canvas.h"
#include "winsys/dirty_tiles.h"
#include "winsys/geometry.h"

// An image that takes points and lines in twips. It keeps what is drawn until
// it is cleared; drawing outside the image is clipped. It also keeps the
// tiles of what changed, so that a window shows a tick's few pixels by
// repainting just those. With an opaque clear colour the image has no alpha
// channel, so the window system copies it without blending.
class TwipSurface final : public sim::Canvas {
public:
    TwipSurface(QSize pixels, QColor clearColour);

    // Inline, as a tick sets two points for every body it moves.
    void point(double x, double y, sim::Rgb colour) override
    {
        const QPoint p = twipsToPixel(x, y);
        if (p.x() >= 0 && p.y() >= 0 && p.x() < size_.width() && p.y() < size_.height())
            set(p, qRgb(colour.r, colour.g, colour.b));
    }
    void line(double x1, double y1, double x2, double y2, sim::Rgb colour) override;
    void clear();

    const QImage& image() const { return image_; }

    // The tiles drawn on since the last call, as a region in the image's
    // coordinates (empty when nothing was drawn); starts afresh.
    QRegion takeChanged();

private:
    // p must lie on the image. Both of the image's formats hold a pixel in
    // 32 bits, and an opaque colour is the same premultiplied or not: the
    // pixel is set as it is stored, without setPixel's checks of the format.
    void set(QPoint p, QRgb rgb)
    {
        reinterpret_cast<QRgb*>(image_.scanLine(p.y()))[p.x()] = rgb;
        changed_.add(p);
    }

    QSize size_;  // the image's, which never changes
    QImage image_;
    QColor clearColour_;
    DirtyTiles changed_;
};
