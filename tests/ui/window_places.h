#pragma once

#include <QRect>

// Client geometries of the two windows at their usual places, in pixels;
// each frame adds 3 px on three sides and 28 px on top.
constexpr QRect kMainPlace{280, 64, 507, 488};
constexpr QRect kPanelPlace{4, 65, 270, 293};
