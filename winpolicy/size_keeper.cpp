#include "winpolicy/size_keeper.h"

#include <QMetaObject>
#include <QResizeEvent>
#include <QWidget>

namespace {

// States in which a window manager holds a window at a size of its own.
constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

SizeKeeper::SizeKeeper(QWidget& window, QSize own)
    : QObject(&window), window_(window), own_(own), answer_(own)
{
    window.installEventFilter(this);
}

// Only resizes that come from the window system count; the window's own
// are its size already. A maximise is answered when the window manager
// says so, which may come before or after the resize it makes.
bool SizeKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::Resize && event->spontaneous()) {
        const QSize given = static_cast<QResizeEvent*>(event)->size();
        if (std::optional<QSize> own = answer_.answer(given, ResizeAnswer::Clock::now()))
            restoreLater(*own);
    } else if (event->type() == QEvent::WindowStateChange &&
               (window_.windowState() & kLargeStates)) {
        restoreLater(own_);
    }
    return false;
}

// After the event has been handled, not inside it.
void SizeKeeper::restoreLater(QSize own)
{
    QMetaObject::invokeMethod(
        this, [this, own] { restore(own); }, Qt::QueuedConnection);
}

// A maximised or full-screen window would be held at the window manager's
// size, so it leaves that state first.
void SizeKeeper::restore(QSize own)
{
    if (window_.windowState() & kLargeStates)
        window_.setWindowState(window_.windowState() & ~kLargeStates);
    window_.resize(own);
}
