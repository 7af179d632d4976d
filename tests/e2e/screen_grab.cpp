/*
 * Copies part of the primary screen, window 0 meaning the whole screen, and converts it to one
 * fixed pixel format.
 */
#include "screen_grab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QImage grabScreen(QRect area)
{
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                                area.height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}
