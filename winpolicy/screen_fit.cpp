#include "winpolicy/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "winpolicy/fitted_geometry.h"

ScreenFit::ScreenFit(QWidget& window)
    : QObject(&window),
      window_(window),
      // Queued: the window manager's word comes in the middle of Qt's
      // handling of the server's events.
      frame_(window,
             [this] { QMetaObject::invokeMethod(this, &ScreenFit::refit, Qt::QueuedConnection); })
{
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    // Queued, so that the window has been moved to a remaining screen by
    // the time a removed screen is answered.
    connect(
        qGuiApp, &QGuiApplication::screenAdded, this,
        [this](QScreen* screen) {
            watch(screen);
            refit();
        },
        Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenFit::refit,
            Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenFit::refit,
            Qt::QueuedConnection);
}

void ScreenFit::watch(QScreen* screen)
{
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::refit,
            Qt::QueuedConnection);
}

void ScreenFit::refit()
{
    QScreen* screen = QGuiApplication::screenAt(window_.geometry().topLeft());
    if (!screen)
        screen = window_.screen();
    if (screen)
        refitTo(screen->availableGeometry());
}

void ScreenFit::refitTo(QRect available)
{
    const QRect place = window_.geometry();
    const QRect fitted =
        fittedClientGeometry(place, available, frame_.margins().value_or(kGuessedFrame));
    if (fitted != place)
        window_.setGeometry(fitted);
}
