#include "picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "geometry.h"

namespace {

constexpr int kBorderPixels = 2;

QSize drawingSize(QRect geometry, bool border)
{
    int inset = border ? 2 * kBorderPixels : 0;
    return QSize(geometry.width() - inset, geometry.height() - inset);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, QRect geometry, Look look)
    : QFrame(parent),
      look_(std::move(look)),
      surface_(drawingSize(geometry, look_.border), Qt::transparent)
{
    setGeometry(geometry);
    if (look_.border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(kBorderPixels);
    }
    setMouseTracking(true);
}

void PictureBox::point(double x, double y, Rgb colour)
{
    surface_.point(x, y, colour);
    showChanges();
}

void PictureBox::line(double x1, double y1, double x2, double y2, Rgb colour)
{
    surface_.line(x1, y1, x2, y2, colour);
    showChanges();
}

void PictureBox::clear()
{
    surface_.clear();
    showChanges();
}

// A refresh draws dozens of points: one repaint, asked for once the handler
// that draws them has returned, covers them all.
void PictureBox::showChanges()
{
    if (showPosted_)
        return;
    showPosted_ = true;
    QMetaObject::invokeMethod(this, [this] { askForRepaint(); }, Qt::QueuedConnection);
}

void PictureBox::askForRepaint()
{
    showPosted_ = false;
    QRect changed = surface_.takeChanged();
    if (!changed.isEmpty())
        update(changed.translated(contentsRect().topLeft()));
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    QRect area = contentsRect();
    QRect dirty = event->rect() & area;
    if (look_.background)
        painter.fillRect(dirty, *look_.background);
    if (look_.disc) {
        QRect disc = twipsRect(look_.disc->left, look_.disc->top, look_.disc->width,
                               look_.disc->height);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawEllipse(disc.translated(area.topLeft()).adjusted(0, 0, -1, -1));
    }
    painter.drawImage(dirty, surface_.image(), dirty.translated(-area.topLeft()));
    if (hasFocus())
        drawFocusFrame(painter);
}

// A box that takes the focus shows it by an outline in the highlight
// colour; the style's own focus frame would tint the picture. Qt repaints
// the whole box when the focus comes or goes.
void PictureBox::drawFocusFrame(QPainter& painter)
{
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
    bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        onClick();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && onKeyPress(event->key(), event->modifiers()))
        event->accept();
    else
        QFrame::keyPressEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    if (onLostFocus)
        onLostFocus();
}
