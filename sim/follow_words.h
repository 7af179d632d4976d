#pragma once

#include <optional>
#include <string>

#include "sim/body_table.h"
#include "sim/sky_words.h"

namespace sim {

// Where a place lies from the launch point, so that a user can aim at it:
// "発射点から右 3、上 40 ピクセル", a direction left out where it rounds to
// no pixel, and "発射点と同じ位置" where both do.
std::string fromLaunchPointWords(Place place, Place launchPoint, double twipsPerPixel);

// One followed body: "スロット 3、質量 1、中央から右 12 上 3 ピクセル、速度 x
// 1.5 y 0", then where it lies from the launch point while one is shown.
std::string followWords(const BodyTable& table, int slot, const SkyFrame& frame,
                        std::optional<Place> launchPoint);

}  // namespace sim
