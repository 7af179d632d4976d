#include "window_icon.h"

#include <cmath>
#include <numbers>

#include <QImage>
#include <QPixmap>

namespace {

constexpr int kSize = 32;

enum PaletteIndex : uint { Black = 0, DarkGrey = 8, Red = 9, White = 15 };

QList<QRgb> sixteenColours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

void disc(QImage& image, double cx, double cy, double radius, uint colour)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius)
                image.setPixel(x, y, colour);
        }
    }
}

void orbit(QImage& image, double radius)
{
    for (int step = 0; step < 48; step += 2) {
        double angle = step * 2 * std::numbers::pi / 48;
        int x = static_cast<int>(16 + radius * std::cos(angle));
        int y = static_cast<int>(16 + radius * std::sin(angle));
        image.setPixel(x, y, DarkGrey);
    }
}

}  // namespace

QIcon makeWindowIcon()
{
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    image.setColorTable(sixteenColours());
    image.fill(Black);
    orbit(image, 12);
    disc(image, 16, 16, 4.5, White);
    disc(image, 16, 4, 2.5, Red);
    return QIcon(QPixmap::fromImage(image));
}
