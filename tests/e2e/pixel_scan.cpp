/*
 * Searches screenshots for pixels by colour. The searches share one scan that strips alpha before
 * testing, so an opaque white and a white with zero alpha count as equal. Results come row by row
 * from the top left.
 */
#include "pixel_scan.h"

#include <functional>
#include <sstream>

namespace {

constexpr std::size_t kDescribedPixels = 12;

QRgb withoutAlpha(QRgb colour)
{
    return colour & RGB_MASK;
}

std::vector<QPoint> pixelsWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(withoutAlpha(image.pixel(x, y))))
                found.emplace_back(x, y);
        }
    }
    return found;
}

}  // namespace

QRgb colourAt(const QImage& image, QPoint at)
{
    // Outside the image the answer is 0, the same as black; hasColour checks the position itself
    // so that black is not reported there.
    return image.valid(at) ? withoutAlpha(image.pixel(at)) : 0;
}

bool hasColour(const QImage& image, QPoint at, QRgb colour)
{
    return image.valid(at) && colourAt(image, at) == withoutAlpha(colour);
}

std::vector<QPoint> pixelsOfColour(const QImage& image, QRgb colour)
{
    return pixelsWhere(image, [&](QRgb c) { return c == withoutAlpha(colour); });
}

std::optional<QPoint> onlyPixelOf(const QImage& image, QRgb colour)
{
    std::vector<QPoint> found = pixelsOfColour(image, colour);
    // Two matches give nothing, as none do, so a caller never gets an arbitrary one of several.
    return found.size() == 1 ? std::optional<QPoint>(found.front()) : std::nullopt;
}

std::vector<QPoint> litPixels(const QImage& image)
{
    return pixelsWhere(image, [](QRgb c) { return c != 0; });
}

std::string describeLitPixels(const QImage& image)
{
    std::vector<QPoint> lit = litPixels(image);
    std::ostringstream text;
    text << lit.size() << " lit pixel(s) in " << image.width() << "x" << image.height() << ":";
    // Keeps failure messages short: with 30 lit pixels, the first 12 are listed and " ..."
    // follows.
    for (std::size_t i = 0; i < lit.size() && i < kDescribedPixels; ++i) {
        QRgb c = colourAt(image, lit[i]);
        text << " (" << lit[i].x() << "," << lit[i].y() << ")=rgb(" << qRed(c) << "," << qGreen(c)
             << "," << qBlue(c) << ")";
    }
    if (lit.size() > kDescribedPixels)
        text << " ...";
    return text.str();
}
