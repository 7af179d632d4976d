#include <chrono>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "pixel_scan.h"
#include "polled_shot.h"
#include "start_pair_on_minimap.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kTimeout = 10s;
constexpr int kHeavyBodyRow = 1;

std::optional<QPoint> heavyBody(const QImage& main)
{
    return onlyPixelOf(main, kWhite);
}

// The heavy body is set drifting to the right with the dial; once the box
// is ticked, the next recentring carries the centre of gravity, and with it
// the heavy body, back to the window centre, where it stays.
TEST(Recentring, BringsTheDriftingCentreOfGravityBackToTheWindowCentre)
{
    constexpr int kDrift = 4;
    // The light body pulls the centre of gravity up to 1.3 px off the heavy
    // body's place.
    constexpr double kNearCentre = 2;
    const QPoint centre = clientPixelOfTwips(kHeavyStartTwips);
    VeltrisaApp app;
    app.openPanel();
    app.selectRow(kHeavyBodyRow);
    ASSERT_TRUE(minimapShowingStartPair(app, kSelectedGreen, kMassOneRed).held)
        << "row 1 did not select the heavy body";

    // Near the rim: nearly a twip per tick, so the drift shows within a
    // second.
    app.clickOnPanel(kDialCentre + QPoint(static_cast<int>(kDialRadiusPixels * 0.9), 0));
    PolledShot drifted = app.grabMainUntil([&](const QImage& main) {
        std::optional<QPoint> heavy = heavyBody(main);
        return heavy && heavy->x() >= centre.x() + kDrift;
    });
    ASSERT_TRUE(drifted.held) << "the heavy body did not drift right; "
                              << describeLitPixels(drifted.image);

    app.clickOnPanel(kRecentringBox.topLeft() + QPoint(8, kRecentringBox.height() / 2));
    app.clickOnPanel(kIntervalBox.center());
    app.pressKey("ctrl+a");
    app.typeText("100");
    app.clickOnPanel(kCloseButton.center());
    ASSERT_TRUE(waitFor([&] { return !app.panelArea(); }, kTimeout)) << "the panel stayed open";

    PolledShot back = app.grabMainUntil([&](const QImage& main) {
        std::optional<QPoint> heavy = heavyBody(main);
        return heavy && std::hypot(heavy->x() - centre.x(), heavy->y() - centre.y()) <= kNearCentre;
    });
    EXPECT_TRUE(back.held) << "no recentring brought the heavy body back to (" << centre.x() << ","
                           << centre.y() << "); " << describeLitPixels(back.image);
}

}  // namespace
