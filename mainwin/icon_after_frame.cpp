#include "mainwin/icon_after_frame.h"

#include <QApplication>
#include <QEvent>

#include "mainwin/application_icon.h"

namespace {

constexpr QEvent::Type kGiveIcon = QEvent::User;

// A frame painted at once is over before the event loop turns; one left to
// the window system's expose waits in Qt's queue as a repaint request at its
// low priority. The icon's turn comes after both.
constexpr int kAfterRepaintRequests = Qt::LowEventPriority - 1;

}  // namespace

void IconAfterFrame::giveAfterThisFrame()
{
    if (asked_)
        return;
    asked_ = true;
    QCoreApplication::postEvent(this, new QEvent(kGiveIcon), kAfterRepaintRequests);
}

void IconAfterFrame::customEvent(QEvent* event)
{
    if (event->type() == kGiveIcon)
        QApplication::setWindowIcon(applicationIcon());
}
