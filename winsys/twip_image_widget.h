#pragma once

#include <QFrame>
#include <QImage>

#include "canvas.h"
#include "frame_pacer.h"
#include "twip_surface.h"

class QPainter;

// A widget that shows an image drawn in twips. Drawing changes only the
// image and notes the bounding rectangle of what changed; once the handler
// that drew has returned, one hand-over passes that rectangle to the frame
// pacer, which asks the window system for a repaint of it. A paint copies
// just the rectangles it is asked for; the image holds all the rest.
class TwipImageWidget : public QFrame, public Canvas {
public:
    // With a clock the hand-overs are paced to the screen's frames.
    TwipImageWidget(QWidget* parent, Qt::WindowFlags flags, QSize imagePixels,
                    QColor clearColour, FramePacer::Clock clock = {});

    void point(double x, double y, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void clear();

    const QImage& drawing() const { return surface_.image(); }
    const FramePacer& pacer() const { return pacer_; }

protected:
    void paintEvent(QPaintEvent* event) override;

    // What shows through the image's transparent pixels, within dirty
    // (widget coordinates); nothing by default, for opaque images.
    virtual void paintUnder(QPainter& painter, const QRegion& dirty);
    // Drawn over the image and the frame.
    virtual void paintOver(QPainter& painter);

private:
    void showChangesOnceReturned();
    void showChanges();

    TwipSurface surface_;
    FramePacer pacer_;
    bool showPosted_ = false;
};
