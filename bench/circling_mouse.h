#pragma once

#include <QPointF>
#include <QTimer>

class QWidget;

// A held left button whose mouse circles, for the measuring tool's drag
// scene: a press at the centre, then a move about every 16 ms, as a mouse
// reports them, on a circle of the given radius in pixels, one turn a second.
// The events go to the widget as the window system's would.
class CirclingMouse {
public:
    CirclingMouse(QWidget& target, QPointF centre, double radius);

private:
    void move();

    QWidget& target_;
    QPointF centre_;
    double radius_;
    int step_ = 0;
    QTimer timer_;
};
