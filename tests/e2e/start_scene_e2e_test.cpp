#include <numbers>

#include <gtest/gtest.h>

#include "pixel_scan.h"
#include "polled_shot.h"
#include "start_orbit.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"

namespace {

// Far enough along the orbit to tell the direction beyond any rounding.
constexpr double kVisibleArc = 10;

TEST(StartScene, HeavyBodyRestsAtTheCentreWhileTheLightOneCirclesItAnticlockwise)
{
    VeltrisaApp app;
    EXPECT_EQ(app.mainTitle().value_or("").toStdString(), "Veltrisa");
    const StartOrbit orbit = StartOrbit::onMainWindow();
    const QPoint heavy = clientPixelOfTwips(kHeavyStartTwips);

    PolledShot first = app.grabMainUntil([&](const QImage& shot) {
        return hasColour(shot, heavy, kWhite) && orbit.find(shot, kMassOneRed);
    });
    ASSERT_TRUE(first.held) << "expected the heavy body white at (" << heavy.x() << "," << heavy.y()
                            << ") and the light one red on its orbit; "
                            << describeLitPixels(first.image);
    const QPoint start = *orbit.find(first.image, kMassOneRed);
    EXPECT_EQ(litPixels(first.image).size(), 2u) << describeLitPixels(first.image);
    EXPECT_NEAR(orbit.angle(start), std::numbers::pi / 2, 0.5)
        << "the light body starts straight above the heavy one";

    PolledShot later = app.grabMainUntil([&](const QImage& shot) {
        std::optional<QPoint> now = orbit.find(shot, kMassOneRed);
        return now && orbit.arc(start, *now) >= kVisibleArc;
    });
    ASSERT_TRUE(later.held) << "no anticlockwise move from (" << start.x() << "," << start.y()
                            << "); " << describeLitPixels(later.image);
    const QPoint moved = *orbit.find(later.image, kMassOneRed);
    EXPECT_LT(moved.x(), start.x()) << "leftwards at the top of the orbit";
    EXPECT_GE(moved.y(), start.y());
    EXPECT_TRUE(hasColour(later.image, heavy, kWhite));
    EXPECT_EQ(litPixels(later.image).size(), 2u)
        << "a moving body is erased where it was; " << describeLitPixels(later.image);
}

}  // namespace
