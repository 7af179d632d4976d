#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>

#include <gtest/gtest.h>

#include "pixel_scan.h"
#include "polled_shot.h"
#include "start_orbit.h"
#include "start_pair_on_minimap.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kTimeout = 10s;
constexpr int kLightBodyRow = 2;

// A body's place seen from the heavy start-up body: its distance in pixels
// and its angle, anticlockwise on the screen.
struct Polar {
    double radius = 0;
    double angle = 0;
};

Polar aroundHeavyBody(QPoint pixel)
{
    QPointF offset = QPointF(pixel) - QPointF(clientPixelOfTwips(kHeavyStartTwips));
    return {std::hypot(offset.x(), offset.y()), std::atan2(-offset.y(), offset.x())};
}

// How far anticlockwise a body went around the heavy one, in pixels along
// the circle through its first place.
double arcAroundHeavyBody(QPoint from, QPoint to)
{
    Polar a = aroundHeavyBody(from);
    Polar b = aroundHeavyBody(to);
    return std::remainder(b.angle - a.angle, 2 * std::numbers::pi) * a.radius;
}

class Editing : public ::testing::Test {
protected:
    void openPanelWithRowSelected(int row)
    {
        app.openPanel();
        app.selectRow(row);
    }

    // The light body of the start-up scene, marked green on the minimap.
    void selectLightBody()
    {
        openPanelWithRowSelected(kLightBodyRow);
        ASSERT_TRUE(minimapShowingStartPair(app, kWhite, kSelectedGreen).held)
            << "row 2 did not select the light body";
    }

    VeltrisaApp app;
    const StartOrbit orbit = StartOrbit::onMainWindow();
};

TEST_F(Editing, HeavierRedrawsTheSelectedBodyInTheColourOfItsNewMass)
{
    ASSERT_NO_FATAL_FAILURE(selectLightBody());

    app.clickOnPanel(kHeavierButton.center());
    PolledShot shot = app.grabMainUntil([&](const QImage& main) {
        return orbit.find(main, kMassTwoRed) && pixelsOfColour(main, kMassOneRed).empty();
    });
    EXPECT_TRUE(shot.held) << "the light body did not take the colour of mass 2; "
                           << describeLitPixels(shot.image);
}

TEST_F(Editing, LighterAtMassOneAsksAndEnterDeletesTheBody)
{
    ASSERT_NO_FATAL_FAILURE(selectLightBody());

    app.clickOnPanel(kLighterButton.center());
    std::optional<QString> question;
    ASSERT_TRUE(waitFor([&] { return (question = app.questionTitle()).has_value(); }, kTimeout))
        << "\"軽くする\" at mass 1 asked nothing";
    EXPECT_EQ(question->toStdString(), "Veltrisa") << "the question bears the program's name";
    app.pressKey("Return");
    EXPECT_TRUE(waitFor([&] { return !app.questionTitle(); }, kTimeout))
        << "Enter did not answer the question";

    const QPoint heavy = clientPixelOfTwips(kHeavyStartTwips);
    PolledShot main = app.grabMainUntil([&](const QImage& shot) {
        return litPixels(shot).size() == 1 && hasColour(shot, heavy, kWhite);
    });
    EXPECT_TRUE(main.held) << "the deleted body is still drawn; " << describeLitPixels(main.image);
    PolledShot minimap =
        app.grabMinimapUntil([](const QImage& shot) { return litPixels(shot).size() == 1; });
    EXPECT_TRUE(minimap.held) << "the minimap kept the deleted body; "
                              << describeLitPixels(minimap.image);
}

// A window manager's close of the main window is never refused, not even
// while the question is open: the program ends with status 0.
TEST_F(Editing, ClosingTheMainWindowWhileTheQuestionIsOpenEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(selectLightBody());
    app.clickOnPanel(kLighterButton.center());
    ASSERT_TRUE(waitFor([&] { return app.questionTitle().has_value(); }, kTimeout))
        << "\"軽くする\" at mass 1 asked nothing";

    const std::optional<std::string> failure = app.quit();

    EXPECT_FALSE(failure.has_value()) << failure.value_or("");
}

// With no speed left the light body falls straight towards the heavy one,
// instead of going on round it.
TEST_F(Editing, AClickOnTheDialsCentreStopsTheSelectedBody)
{
    // More than pixel rounding can fake, twice over.
    constexpr double kFall = 2;
    constexpr double kSideways = 2;
    ASSERT_NO_FATAL_FAILURE(selectLightBody());

    app.clickOnPanel(kDialCentre);
    PolledShot stopped = app.grabMainUntil(
        [](const QImage& shot) { return onlyPixelOf(shot, kMassOneRed).has_value(); });
    ASSERT_TRUE(stopped.held) << describeLitPixels(stopped.image);
    const QPoint stop = *onlyPixelOf(stopped.image, kMassOneRed);

    PolledShot fallen = app.grabMainUntil([&](const QImage& shot) {
        std::optional<QPoint> now = onlyPixelOf(shot, kMassOneRed);
        return now && aroundHeavyBody(*now).radius <= aroundHeavyBody(stop).radius - kFall;
    });
    ASSERT_TRUE(fallen.held) << "the body did not fall towards the heavy one from (" << stop.x()
                             << "," << stop.y() << "); " << describeLitPixels(fallen.image);
    EXPECT_LE(std::abs(arcAroundHeavyBody(stop, *onlyPixelOf(fallen.image, kMassOneRed))),
              kSideways)
        << "the body kept moving round the heavy one";
}

// A body launched at rest would fall; the correction sets it on a circle
// round the centre of gravity, anticlockwise. It is launched inside the
// light body's orbit, where it goes round fast enough to show half a radian
// of its circle in a second and a half, and far enough out that it cannot fall
// onto the heavy body before the correction, even on a busy machine.
TEST_F(Editing, TheCircularOrbitButtonSetsTheSelectedBodyCircling)
{
    constexpr int kLaunchRadius = 65;
    constexpr int kLaunchedRow = 3;
    constexpr double kInsideStartOrbit = 110;
    constexpr double kLongArc = 0.5 * kLaunchRadius;
    constexpr double kRadiusTolerance = 3;
    const QPoint restingLaunch = clientPixelOfTwips(kHeavyStartTwips) + QPoint(kLaunchRadius, 0);
    auto launched = [&](const QImage& shot) -> std::optional<QPoint> {
        for (QPoint p : pixelsOfColour(shot, kMassOneRed)) {
            if (aroundHeavyBody(p).radius < kInsideStartOrbit)
                return p;
        }
        return std::nullopt;
    };

    app.openPanel();
    app.clickOnMain(MouseButton::Left, restingLaunch);
    app.selectRow(kLaunchedRow);
    PolledShot marked = app.grabMinimapUntil(
        [](const QImage& shot) { return pixelsOfColour(shot, kSelectedGreen).size() == 1; });
    ASSERT_TRUE(marked.held) << "row 3 did not select the launched body; "
                             << describeLitPixels(marked.image);

    app.clickOnPanel(kCircularOrbitButton.center());
    PolledShot corrected =
        app.grabMainUntil([&](const QImage& shot) { return launched(shot).has_value(); });
    ASSERT_TRUE(corrected.held) << describeLitPixels(corrected.image);
    const QPoint start = *launched(corrected.image);

    PolledShot circled = app.grabMainUntil([&](const QImage& shot) {
        std::optional<QPoint> now = launched(shot);
        return now && arcAroundHeavyBody(start, *now) >= kLongArc;
    });
    ASSERT_TRUE(circled.held) << "the body did not go round anticlockwise from (" << start.x()
                              << "," << start.y() << "); " << describeLitPixels(circled.image);
    EXPECT_NEAR(aroundHeavyBody(*launched(circled.image)).radius, aroundHeavyBody(start).radius,
                kRadiusTolerance)
        << "the path is no circle";
}

}  // namespace
