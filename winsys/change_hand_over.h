#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>

class QWidget;
class QWindow;

// Hands a widget's drawn changes to the window system. It has no timer of
// its own: the widget offers its changes after each batch of drawing, and
// they are painted and go out at once. While the widget's window is not
// exposed (unmapped, minimised) nothing is handed over and the changes stay
// marked; they are handed over as the window is exposed again, before Qt
// shows its backing store, so the first frame shown is exact.
class ChangeHandOver : public QObject {
public:
    explicit ChangeHandOver(QWidget& target);

    void offer(const QRegion& changed);

    // Times the changes went to the window system as a repaint request.
    int handOvers() const { return handOvers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the widget's window shows on the screen now; tests stand in
    // for a window system that can unmap it.
    virtual bool windowExposed() const;

private:
    QWindow* window() const;
    void watchExposure();
    enum class Paint { Now, WithTheExpose };
    void handOver(Paint when);

    QWidget& target_;
    QRegion pending_;
    QPointer<QWindow> watched_;  // empty again once that window is gone
    int handOvers_ = 0;
};
