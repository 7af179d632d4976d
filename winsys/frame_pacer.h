#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QPointer>
#include <QRect>

#include "winsys/ui_clock.h"

class QScreen;
class QWidget;
class QWindow;

// Decides when a widget's drawn changes go to the window system. It has no
// timer of its own: the widget offers its changes after each batch of
// drawing, and with a clock the pacer hands them over only when a screen
// frame has passed since the last hand-over (at once after a quiet spell);
// what a frame gathers waits for a later offer, which the 10 ms tick makes
// well within the next frame. While the widget's window is not exposed
// (unmapped, minimised) nothing is handed over and the changes stay marked;
// they are handed over as the window is exposed again, before Qt shows its
// backing store, so the first frame shown is exact.
class FramePacer : public QObject {
public:
    // Without a clock every offer is handed over.
    FramePacer(QWidget& target, UiClock clock);

    void offer(QRect changed);

    // Times the changes went to the window system as a repaint request.
    int handOvers() const { return handOvers_; }

    // The screen's frame; zero where it reports a rate not to be believed,
    // which turns the pacing off.
    static std::chrono::nanoseconds framePeriod(const QScreen* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the widget's window shows on the screen now; tests stand in
    // for a window system that can unmap it.
    virtual bool windowExposed() const;

private:
    bool frameHasPassed() const;
    QWindow* window() const;
    void watchExposure();
    void handOver();

    QWidget& target_;
    UiClock clock_;
    QRect pending_;
    UiTime lastHandOver_;
    bool handedOver_ = false;
    QPointer<QWindow> watched_;  // empty again once that window is gone
    int handOvers_ = 0;
};
