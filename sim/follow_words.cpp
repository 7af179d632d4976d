#include "sim/follow_words.h"

#include <cmath>
#include <cstdio>

namespace sim {

namespace {

// Whole pixels along one axis, rounded as the centre's words round them;
// "" where that is none.
std::string direction(double twips, double twipsPerPixel, const char* less, const char* more)
{
    char pixels[512];
    std::snprintf(pixels, sizeof pixels, "%.0f", std::abs(twips / twipsPerPixel));
    if (std::string(pixels) == "0")
        return "";
    return std::string(twips < 0 ? less : more) + " " + pixels;
}

}  // namespace

std::string fromLaunchPointWords(Place place, Place launchPoint, double twipsPerPixel)
{
    if (!std::isfinite(place.x) || !std::isfinite(place.y))
        return "発射点からの位置不明";
    std::string across = direction(place.x - launchPoint.x, twipsPerPixel, "左", "右");
    std::string down = direction(place.y - launchPoint.y, twipsPerPixel, "上", "下");
    if (across.empty() && down.empty())
        return "発射点と同じ位置";
    std::string both = across.empty() || down.empty() ? across + down : across + "、" + down;
    return "発射点から" + both + " ピクセル";
}

std::string followWords(const BodyTable& t, int slot, const SkyFrame& frame,
                        std::optional<Place> launchPoint)
{
    std::string words = "スロット " + std::to_string(slot) + "、質量 " + std::to_string(t.m[slot]) +
                        "、" + placeWords({t.mx[slot], t.my[slot]}, frame) + "、" +
                        velocityWords({t.vx[slot], t.vy[slot]});
    if (launchPoint)
        words += "、" +
                 fromLaunchPointWords({t.mx[slot], t.my[slot]}, *launchPoint, frame.twipsPerPixel);
    return words;
}

}  // namespace sim
