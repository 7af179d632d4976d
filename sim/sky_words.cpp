#include "sim/sky_words.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sim {

namespace {

// Rounded as printf rounds, with a decimal point whatever the user's locale
// (printf would write a comma in many); room for any size of number.
std::string fixed(double value, int decimals)
{
    char text[512];
    auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// Plain decimal text with no trailing zeros and no minus before a zero.
std::string decimal(double value)
{
    std::string text = std::isfinite(value) ? fixed(value, 2) : "";
    if (text.empty())
        return "不明";
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// Whole pixels along one axis; "" where it rounds to none.
std::string direction(double twips, double twipsPerPixel, const char* less, const char* more)
{
    std::string pixels = fixed(std::abs(twips / twipsPerPixel), 0);
    if (pixels == "0")
        return "";
    return std::string(twips < 0 ? less : more) + " " + pixels;
}

}  // namespace

std::string offsetWords(Place place, Place from, double twipsPerPixel, const char* joiner)
{
    std::string across = direction(place.x - from.x, twipsPerPixel, "左", "右");
    std::string down = direction(place.y - from.y, twipsPerPixel, "上", "下");
    return across.empty() || down.empty() ? across + down : across + joiner + down;
}

std::string placeWords(Place place, const SkyFrame& frame)
{
    if (!std::isfinite(place.x) || !std::isfinite(place.y) ||
        !(frame.twipsPerPixel > 0 && std::isfinite(frame.twipsPerPixel)))
        return "位置不明";
    const Place centre{frame.window.width / 2, frame.window.height / 2};
    std::string offset = offsetWords(place, centre, frame.twipsPerPixel, " ");
    return offset.empty() ? "中央" : "中央から" + offset + " ピクセル";
}

std::string velocityWords(Velocity v)
{
    return "速度 x " + decimal(v.vx) + " y " + decimal(v.vy);
}

std::string skyWords(const BodyTable& t, const SkyFrame& frame, const SkyView& view)
{
    std::string words = "天体はありません。";
    if (int h = heaviestSlot(t)) {
        words = "天体 " + std::to_string(bodyCount(t)) + " 個。最も重い天体は質量 " +
                std::to_string(t.m[h]) + "、" + placeWords({t.mx[h], t.my[h]}, frame) + "。";
    }
    if (view.launchPoint)
        words += "発射点は" + placeWords(*view.launchPoint, frame) + "。";
    if (view.aim)
        words += "構え中、" + velocityWords(*view.aim) + "。";
    return words;
}

}  // namespace sim
