#include "winsys/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "winsys/geometry.h"

namespace {

constexpr int kBorderPixels = 2;

QSize drawingSize(QRect geometry, bool border)
{
    int inset = border ? 2 * kBorderPixels : 0;
    return QSize(geometry.width() - inset, geometry.height() - inset);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, QRect geometry, Look look)
    : TwipImageWidget(parent, {}, drawingSize(geometry, look.border), Qt::transparent,
                      HandOver::AfterEachHandler),
      look_(std::move(look))
{
    setGeometry(geometry);
    if (look_.border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(kBorderPixels);
    }
    setMouseTracking(true);
}

void PictureBox::paintUnder(QPainter& painter, const QRegion& dirty)
{
    QRect area = contentsRect();
    if (look_.background)
        painter.fillRect(dirty.boundingRect(), *look_.background);
    if (look_.disc) {
        QRect disc =
            twipsRect(look_.disc->left, look_.disc->top, look_.disc->width, look_.disc->height);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawEllipse(disc.translated(area.topLeft()).adjusted(0, 0, -1, -1));
    }
}

// A box that takes the focus shows it by an outline in the highlight
// colour; the style's own focus frame would tint the picture. Qt repaints
// the whole box when the focus comes or goes.
void PictureBox::paintOver(QPainter& painter)
{
    if (!hasFocus())
        return;
    painter.setPen(palette().color(QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    QPointF p = event->position() - contentsRect().topLeft();
    if (onMouseMove)
        onMouseMove(pixelsToTwips(p.x()), pixelsToTwips(p.y()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release over the box; like a click of the
// window system it carries no position.
void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    bool click = pressed_ && event->button() == Qt::LeftButton &&
                 rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        onClick();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && onKeyPress(event->key(), event->modifiers()))
        event->accept();
    else
        TwipImageWidget::keyPressEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    TwipImageWidget::focusOutEvent(event);
    if (onLostFocus)
        onLostFocus();
}
