#pragma once

#include <QPoint>
#include <QStringList>

// The arrow keys that move the keyboard's launch point by so many pixels:
// ten at a time with Shift, then one at a time, across and then down.
QStringList arrowKeys(QPoint by);
