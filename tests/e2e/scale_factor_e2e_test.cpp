#include <map>
#include <set>
#include <sstream>
#include <string>

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include "pixel_scan.h"
#include "polled_shot.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"

// A scale factor the user sets that is not whole: were each pixel of the sky
// drawn 1.5 screen pixels wide, a body would cover one, two or four screen
// pixels by where it stands, and shimmer as it moves.
namespace {

// Enough places along the planet's orbit to meet every rounding there is.
constexpr std::size_t kPlaces = 12;

// The upper left corner of the pixels of a colour, and how many there are.
struct Cover {
    QPoint corner;
    std::size_t pixels = 0;
};

Cover coverOf(const QImage& shot, QRgb colour)
{
    Cover cover;
    for (QPoint p : pixelsOfColour(shot, colour)) {
        if (cover.pixels == 0 || p.y() < cover.corner.y() ||
            (p.y() == cover.corner.y() && p.x() < cover.corner.x()))
            cover.corner = p;
        ++cover.pixels;
    }
    return cover;
}

std::string describe(const std::map<std::size_t, QPoint>& sizes)
{
    std::ostringstream out;
    for (const auto& [pixels, at] : sizes)
        out << pixels << " pixels at (" << at.x() << "," << at.y() << ") ";
    return out.str();
}

TEST(ScaleFactor, AtOnePointFiveEveryBodyCoversTheSameScreenPixelsInEveryFrame)
{
    VeltrisaApp app({QStringLiteral("QT_SCALE_FACTOR=1.5")});
    std::set<std::pair<int, int>> places;
    std::map<std::size_t, QPoint> planetSizes;
    std::set<std::size_t> sunSizes;
    PolledShot shots = app.grabMainUntil([&](const QImage& shot) {
        const Cover planet = coverOf(shot, kMassOneRed);
        const Cover sun = coverOf(shot, kWhite);
        if (planet.pixels == 0 || sun.pixels == 0)
            return false;
        planetSizes.emplace(planet.pixels, planet.corner);
        sunSizes.insert(sun.pixels);
        places.insert({planet.corner.x(), planet.corner.y()});
        return places.size() >= kPlaces;
    });
    ASSERT_TRUE(shots.held) << "the planet was seen at " << places.size() << " places only; "
                            << describeLitPixels(shots.image);
    EXPECT_EQ(planetSizes.size(), 1u) << "the planet covered " << describe(planetSizes);
    EXPECT_EQ(sunSizes.size(), 1u) << "the sun at rest changed its size";
    EXPECT_EQ(planetSizes.begin()->first, *sunSizes.begin())
        << "a body covers as many pixels as any other";
}

}  // namespace
