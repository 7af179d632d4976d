#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QTimer>

class QWidget;

// Hands a widget's repaints to the window system no more often than its
// screen refreshes. Rectangles asked for within one frame are gathered into
// their bounding rectangle and shown together at the frame's end; a request
// after a quiet spell is shown at once. What is drawn, and when, is the
// caller's affair: only the copy to the screen waits.
class FramePacer {
public:
    explicit FramePacer(QWidget& target);

    void show(QRect changed);

private:
    qint64 frameNs() const;
    void flush();

    QWidget& target_;
    QRect pending_;
    QElapsedTimer sinceFlush_;
    QTimer frameEnd_;
};
