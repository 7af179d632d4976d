#include "sim/follow_words.h"

#include <cmath>

namespace sim {

std::string fromLaunchPointWords(Place place, Place launchPoint, double twipsPerPixel)
{
    if (!std::isfinite(place.x) || !std::isfinite(place.y))
        return "発射点からの位置不明";
    std::string offset = offsetWords(place, launchPoint, twipsPerPixel, "、");
    return offset.empty() ? "発射点と同じ位置" : "発射点から" + offset + " ピクセル";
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
