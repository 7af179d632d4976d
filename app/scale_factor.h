#pragma once

#include <optional>

#include <QByteArray>

// The scale factor a user sets in QT_SCALE_FACTOR, rounded as Qt is told to
// round the screen's own (to the nearest whole factor, halves up, at least
// 1), so that every pixel of the sky covers the same whole number of screen
// pixels and a moving body keeps its size. Nothing where the value is whole
// already or no number Qt would take, which Qt then handles as it does.
std::optional<QByteArray> roundedScaleFactor(const QByteArray& value);

// Puts the rounded factor into QT_SCALE_FACTOR; before the application
// object is made, which reads it.
void roundUserScaleFactor();
