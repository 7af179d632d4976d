#pragma once

#include <functional>
#include <optional>

#include <QColor>

#include "winsys/circle_shape.h"
#include "winsys/twip_image_widget.h"

// A control that shows a drawing made in twips. The drawing sits over the
// box's background and over an optional disc; clearing removes the drawing
// only. Mouse moves and clicks are reported in twips of the drawing area.
class PictureBox : public TwipImageWidget {
public:
    struct Look {
        std::optional<QColor> background;  // none: the parent's shows through
        bool border = false;
        std::optional<CircleShape> disc;
    };

    PictureBox(QWidget* parent, QRect geometry, Look look);

    const std::optional<CircleShape>& disc() const { return look_.disc; }

    std::function<void(double x, double y)> onMouseMove;
    std::function<void()> onClick;
    // True when the key was used; other keys go on to the panel.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKeyPress;
    std::function<void()> onLostFocus;

protected:
    void paintUnder(QPainter& painter, const QRegion& dirty) override;
    void paintOver(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Look look_;
    bool pressed_ = false;
};
