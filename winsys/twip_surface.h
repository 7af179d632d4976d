#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "sim/canvas.h"
#include "winsys/dirty_tiles.h"

// An image that takes points and lines in twips. It keeps what is drawn until
// it is cleared; drawing outside the image is clipped. It also keeps the
// tiles of what changed, so that a window shows a tick's few pixels by
// repainting just those. With an opaque clear colour the
// image has no alpha channel, so the window system copies it without
// blending.
class TwipSurface : public sim::Canvas {
public:
    TwipSurface(QSize pixels, QColor clearColour);

    void point(double x, double y, sim::Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, sim::Rgb colour) override;
    void clear();

    const QImage& image() const { return image_; }

    // The tiles drawn on since the last call, as a region in the image's
    // coordinates (empty when nothing was drawn); starts afresh.
    QRegion takeChanged();

private:
    // p must lie on the image.
    void set(QPoint p, QRgb rgb);

    QImage image_;
    QColor clearColour_;
    DirtyTiles changed_;
};
