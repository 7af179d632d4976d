#include "winsys/twip_image_widget.h"

#include <utility>

#include <QPaintEvent>
#include <QPainter>

TwipImageWidget::TwipImageWidget(QWidget* parent, Qt::WindowFlags flags, QSize imagePixels,
                                 QColor clearColour, HandOver handOver)
    : QFrame(parent, flags),
      surface_(imagePixels, clearColour),
      changes_(*this),
      handOver_(handOver)
{
}

void TwipImageWidget::point(double x, double y, sim::Rgb colour)
{
    surface_.point(x, y, colour);
    markDrawn();
}

void TwipImageWidget::line(double x1, double y1, double x2, double y2, sim::Rgb colour)
{
    surface_.line(x1, y1, x2, y2, colour);
    markDrawn();
}

void TwipImageWidget::clear()
{
    surface_.clear();
    markDrawn();
}

// A refresh draws dozens of points: one hand-over, once the handler that
// draws them has returned, covers them all.
void TwipImageWidget::markDrawn()
{
    if (handOver_ == HandOver::WhenAsked || showPosted_)
        return;
    showPosted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { showChanges(); }, Qt::QueuedConnection);
}

// Image pixels and logical pixels are one: the same rectangles, offset by
// the frame, name the source and the target, so at any scale factor each
// image pixel lands on whole device pixels. A hand-over that drew nothing
// is still offered: what an earlier one left waiting goes out with it.
void TwipImageWidget::showChanges()
{
    showPosted_ = false;
    QRegion drawn = surface_.takeChanged().translated(contentsRect().topLeft());
    changes_.offer(drawn | std::exchange(overlayChanged_, {}));
}

void TwipImageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
    QRect area = contentsRect();
    QRegion dirty = event->region() & area;
    // All that lies under comes first: a disc under one rectangle may reach
    // into another.
    paintUnder(painter, dirty);
    for (const QRect& r : dirty)
        painter.drawImage(r, surface_.image(), r.translated(-area.topLeft()));
    paintOver(painter);
}

void TwipImageWidget::paintUnder(QPainter&, const QRegion&) {}

void TwipImageWidget::paintOver(QPainter&) {}
