#pragma once

#include <optional>
#include <string>

#include "sim/body_table.h"
#include "sim/extent.h"
#include "sim/velocity.h"

namespace sim {

// A point of the main window's client area, in twips.
struct Place {
    double x = 0;
    double y = 0;
};

// How the sky is looked at: places are told from the window centre (half
// the outer width and height), in whole pixels of the given size, a
// screen's 15 twips unless told otherwise.
struct SkyFrame {
    Extent window;
    double twipsPerPixel = 15;
};

// What a screen reader is told of the sky, beside the table: the launch
// point while one is shown, and the velocity a held launch would give.
struct SkyView {
    std::optional<Place> launchPoint;
    std::optional<Velocity> aim;
};

// The words a screen reader hears of the sky. They are Japanese, like every
// text of the program; numbers are plain decimals, so x and y are the only
// letters in them.

// The whole pixels from one place to another along each axis, "右 12" and
// "上 3" joined by `joiner`, each direction left out where it rounds to no
// pixel; "" where both do.
std::string offsetWords(Place place, Place from, double twipsPerPixel, const char* joiner);

// Where a place lies from the window centre: "中央から右 12 上 3 ピクセル",
// each direction left out where it rounds to no pixel, and "中央" where
// both do; "位置不明" for a place, or a pixel size, that is no number or a
// pixel of no size.
std::string placeWords(Place place, const SkyFrame& frame);

// "速度 x 1.5 y -0.25": at most two decimals, which every launch from the
// keyboard fits exactly (a pixel of drag is 0.15 twips per tick).
std::string velocityWords(Velocity v);

// How many bodies there are and the heaviest one, the lowest slot among
// equals: "天体 2 個。最も重い天体は質量 100、中央。", then the launch point
// and the aim where the view has them.
std::string skyWords(const BodyTable& table, const SkyFrame& frame, const SkyView& view);

}  // namespace sim
