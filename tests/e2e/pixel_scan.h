#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRgb>

// Reading a screenshot pixel by pixel. Colours are compared without alpha.

QRgb colourAt(const QImage& image, QPoint at);
bool hasColour(const QImage& image, QPoint at, QRgb colour);

std::vector<QPoint> pixelsOfColour(const QImage& image, QRgb colour);
// The one pixel of the colour; nothing when there is none or more than one.
std::optional<QPoint> onlyPixelOf(const QImage& image, QRgb colour);

// Every pixel that is not black: on the program's black surfaces, all that
// was drawn and not erased.
std::vector<QPoint> litPixels(const QImage& image);

// The lit pixels and their colours, for failure messages.
std::string describeLitPixels(const QImage& image);
