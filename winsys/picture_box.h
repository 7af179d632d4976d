#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QFrame>

#include "circle_shape.h"
#include "twip_surface.h"

class QPainter;

// A control that shows a drawing made in twips. The drawing sits over the
// box's background and over an optional disc; clearing removes the drawing
// only. Mouse moves and clicks are reported in twips of the drawing area.
class PictureBox : public QFrame, public Canvas {
public:
    struct Look {
        std::optional<QColor> background;  // none: the parent's shows through
        bool border = false;
        std::optional<CircleShape> disc;
    };

    PictureBox(QWidget* parent, QRect geometry, Look look);

    void point(double x, double y, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void clear();

    const QImage& drawing() const { return surface_.image(); }
    const std::optional<CircleShape>& disc() const { return look_.disc; }

    std::function<void(double x, double y)> onMouseMove;
    std::function<void()> onClick;
    // True when the key was used; other keys go on to the panel.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKeyPress;
    std::function<void()> onLostFocus;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Asks for a repaint of what was drawn since the last call, once the
    // event loop is back.
    void showChanges();
    void askForRepaint();
    void drawFocusFrame(QPainter& painter);

    Look look_;
    TwipSurface surface_;
    bool pressed_ = false;
    bool showPosted_ = false;
};
