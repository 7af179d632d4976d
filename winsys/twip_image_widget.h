#pragma once

#include <QFrame>
#include <QImage>

#include "sim/canvas.h"
#include "winsys/change_hand_over.h"
#include "winsys/twip_surface.h"

class QPainter;

// A widget that shows an image drawn in twips. Drawing changes only the
// image and notes the tiles it changed; a hand-over passes their region on,
// to be repainted at once or with the window's next expose. A paint copies
// just the rectangles it is asked for; the image holds all the rest.
class TwipImageWidget : public QFrame, public sim::Canvas {
public:
    enum class HandOver {
        // Once the handler that drew has returned, for drawing that comes
        // from handlers of other widgets.
        AfterEachHandler,
        // Only when the widget's own handlers call showChanges(): a window
        // with a tick hands over from the tick, and wakes for nothing else.
        WhenAsked,
    };

    TwipImageWidget(QWidget* parent, Qt::WindowFlags flags, QSize imagePixels, QColor clearColour,
                    HandOver handOver);

    void point(double x, double y, sim::Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, sim::Rgb colour) override;
    void clear();

    const QImage& drawing() const { return surface_.image(); }

protected:
    // Hands what was drawn since the last hand-over to the window system.
    void showChanges();
    // An area (widget coordinates) where paintOver() now draws otherwise; it
    // goes to the screen with the next hand-over, in the same repaint.
    void overlayChanged(QRect area) { overlayChanged_ |= area; }

    void paintEvent(QPaintEvent* event) override;

    // What shows through the image's transparent pixels, within dirty
    // (widget coordinates); nothing by default, for opaque images.
    virtual void paintUnder(QPainter& painter, const QRegion& dirty);
    // Drawn over the image and the frame.
    virtual void paintOver(QPainter& painter);

private:
    void markDrawn();

    TwipSurface surface_;
    ChangeHandOver changes_;
    HandOver handOver_;
    bool showPosted_ = false;
    QRect overlayChanged_;
};
