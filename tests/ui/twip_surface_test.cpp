/*
 * Draws points and lines, given in twips, onto small images and reads the pixels back, at 15 twips
 * to a pixel. The first tests check where a drawing lands, what black erases, how far-off
 * coordinates are clipped and what clearing leaves. The next group checks the rectangle from
 * takeChanged, which gathers the drawing since the last call and is emptied by it, so those tests
 * take once before they draw. The last checks which clear colours bring an alpha channel.
 */
#include "winsys/twip_surface.h"

#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

bool allBlack(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // qRgb sets alpha to 255, so a transparent pixel does not count as black here.
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                return false;
        }
    }
    return true;
}

TEST(TwipSurface, APointCoversTheFifteenTwipsOfItsPixel)
{
    TwipSurface s(QSize(20, 20), Qt::black);
    // Pixel 1 spans twips 15 up to but not including 30: 29.9 / 15 is 1.99, rounded down to 1.
    s.point(29.9, 15, sim::kWhite);
    EXPECT_EQ(s.image().pixel(1, 1), qRgb(255, 255, 255));
    s.point(15, 29.99, sim::kBlack);
    EXPECT_TRUE(allBlack(s.image()));
}

TEST(TwipSurface, ALineDrawnAgainInBlackLeavesNoTrace)
{
    TwipSurface s(QSize(100, 80), Qt::black);
    // The fixed seed makes a failing line number repeatable. The range runs past the 1500 by 1200
    // twips of the surface on each side, so many lines are clipped, and the black pass must clip
    // exactly as the white one did.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-600, 2100);
    for (int n = 0; n < 200; ++n) {
        double x1 = coordinate(random), y1 = coordinate(random);
        double x2 = coordinate(random), y2 = coordinate(random);
        s.line(x1, y1, x2, y2, sim::kWhite);
        s.line(x1, y1, x2, y2, sim::kBlack);
        ASSERT_TRUE(allBlack(s.image())) << "line " << n;
    }
}

TEST(TwipSurface, DrawingFarOutsideOrWithNonNumbersIsClippedSafely)
{
    TwipSurface s(QSize(10, 10), Qt::black);
    double nan = std::numeric_limits<double>::quiet_NaN();
    double huge = 1e300;
    s.point(-15, 0, sim::kWhite);
    s.point(150, 0, sim::kWhite);
    s.point(nan, nan, sim::kWhite);
    s.point(huge, -huge, sim::kWhite);
    s.line(-huge, -huge, huge, -huge, sim::kWhite);
    s.line(nan, 0, 0, nan, sim::kWhite);
    EXPECT_TRUE(allBlack(s.image()));
    // Both ends lie far outside, yet the line crosses row 0, so clipping must keep the part
    // between.
    s.line(-huge, 0, huge, 0, sim::kWhite);
    EXPECT_EQ(s.image().pixel(5, 0), qRgb(255, 255, 255));
}

TEST(TwipSurface, ClearFillsWithItsClearColour)
{
    TwipSurface s(QSize(4, 4), Qt::transparent);
    s.line(0, 0, 45, 45, sim::kWhite);
    s.clear();
    EXPECT_EQ(s.image().pixelColor(2, 2).alpha(), 0);
}

}  // namespace

namespace {

// Every pixel a drawing changed lies inside what the surface reports, so a
// repaint of just that rectangle shows all of it.
void expectChangesInside(const QImage& before, const QImage& after, QRect changed)
{
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                // An ASSERT leaves only this helper, not the calling test, whose loop goes on.
                ASSERT_TRUE(changed.contains(x, y))
                    << x << "," << y << " outside " << changed.x() << "," << changed.y() << " "
                    << changed.width() << "x" << changed.height();
            }
        }
    }
}

TEST(TwipSurfaceChanges, EveryChangedPixelIsInsideTheReportedRectangle)
{
    TwipSurface s(QSize(100, 80), Qt::black);
    s.takeChanged();
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-600, 2100);
    for (int n = 0; n < 200; ++n) {
        // A deep copy, so drawing on the surface cannot alter the pixels compared against.
        QImage before = s.image().copy();
        double x1 = coordinate(random), y1 = coordinate(random);
        double x2 = coordinate(random), y2 = coordinate(random);
        sim::Rgb colour =
            n % 3 == 0 ? sim::kBlack : sim::Rgb{static_cast<unsigned char>(n), 200, 90};
        if (n % 2 == 0)
            s.line(x1, y1, x2, y2, colour);
        else
            s.point(x1, y1, colour);
        // Taking in each round keeps earlier drawings out of the rectangle, which could otherwise
        // hide one reported too small.
        expectChangesInside(before, s.image(), s.takeChanged());
    }
}

TEST(TwipSurfaceChanges, ATicksPointsMakeOneRectangleAndTakingStartsAfresh)
{
    TwipSurface s(QSize(100, 80), Qt::black);
    s.takeChanged();
    s.point(150, 300, sim::kBlack);
    s.point(165, 300, sim::kWhite);
    s.point(600, 90, sim::kWhite);
    // In pixels the points are (10,20), (11,20) and (40,6), and both QRect corners are inclusive.
    // The black point changes no pixel but still sets the left edge at 10.
    EXPECT_EQ(s.takeChanged(), QRect(QPoint(10, 6), QPoint(40, 20)));
    EXPECT_TRUE(s.takeChanged().isEmpty());
}

TEST(TwipSurfaceChanges, DrawingWhollyOutsideReportsNothingAndClearReportsAll)
{
    TwipSurface s(QSize(10, 10), Qt::black);
    s.takeChanged();
    s.point(-15, 0, sim::kWhite);
    s.point(150, 0, sim::kWhite);
    s.line(-300, -300, -30, -45, sim::kWhite);
    EXPECT_TRUE(s.takeChanged().isEmpty());
    s.clear();
    EXPECT_EQ(s.takeChanged(), QRect(0, 0, 10, 10));
}

}  // namespace

namespace {

// An image with no alpha channel is copied to the screen without blending;
// only a surface cleared to transparent needs one.
TEST(TwipSurfaceFormat, OnlyATransparentClearColourGivesTheImageAnAlphaChannel)
{
    struct Case {
        QColor clearColour;
        bool alpha;
    };
    // Half-transparent black needs the channel too: what counts is an alpha below 255, not full
    // transparency.
    for (Case c : {Case{Qt::black, false}, Case{Qt::white, false}, Case{Qt::transparent, true},
                   Case{QColor(0, 0, 0, 128), true}}) {
        TwipSurface s(QSize(4, 4), c.clearColour);
        EXPECT_EQ(s.image().hasAlphaChannel(), c.alpha)
            << c.clearColour.name(QColor::HexArgb).toStdString();
        s.point(15, 15, sim::kWhite);
        EXPECT_EQ(s.image().pixel(1, 1), qRgb(255, 255, 255));
    }
}

}  // namespace
