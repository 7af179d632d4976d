#include "winpolicy/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "winpolicy/fitted_geometry.h"
#include "winpolicy/screen_fit.h"

void placeWindow(QWidget& window, QRect client)
{
    QScreen* screen = QGuiApplication::screenAt(client.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    window.setGeometry(screen ? fittedClientGeometry(client, screen->availableGeometry()) : client);
    new ScreenFit(window);
}
