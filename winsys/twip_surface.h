#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "canvas.h"

// An image that takes points and lines in twips. It keeps what is drawn until
// it is cleared; drawing outside the image is clipped.
class TwipSurface : public Canvas {
public:
    TwipSurface(QSize pixels, QColor clearColour);

    void point(double x, double y, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void clear();

    const QImage& image() const { return image_; }

private:
    QImage image_;
    QColor clearColour_;
};
