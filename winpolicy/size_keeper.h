#pragma once

#include <QObject>
#include <QSize>

#include "winpolicy/resize_answer.h"

class QWidget;

// Keeps a window of a fixed size at that size where the window manager
// resizes or maximises it all the same (fluxbox and icewm ignore the
// fixed-size hints): each such resize is answered once with the window's own
// size, and a window manager that insists is left alone (resize_answer.h);
// each maximise is left once, when the window manager tells it.
// A child of the window, it goes with it.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget& window, QSize own);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreLater(QSize own);
    void restore(QSize own);

    QWidget& window_;
    QSize own_;
    ResizeAnswer answer_;
};
