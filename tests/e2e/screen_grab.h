#pragma once

#include <QImage>
#include <QRect>

// What the X server shows in an area of the screen, in 32-bit RGB. Needs the
// application object of PrivateScreen.
QImage grabScreen(QRect area);
