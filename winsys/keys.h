#pragma once

#include <optional>

#include <QPointF>
#include <Qt>

// How far one press of an arrow key moves a point, in twips: one pixel, or
// ten with Shift held. Nothing for any other key.
std::optional<QPointF> arrowStep(int key, Qt::KeyboardModifiers modifiers);

// Return, or Enter on the keypad.
bool isEnterKey(int key);
