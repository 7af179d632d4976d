/*
 * Drives the real program through its settings panel and judges the outcome from screenshots. Each
 * test starts a VeltrisaApp of its own, opens the panel by mouse or key, and then polls the
 * minimap or main window until the start-up pair appears in the expected colours. Because the
 * program draws while it is being read, a single picture proves little; a check fails only when no
 * picture matched in time, and its message lists the pixels last seen.
 */
#include <chrono>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "pixel_scan.h"
#include "polled_shot.h"
#include "start_pair_on_minimap.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kWindowTimeout = 10s;

// Only the two start-up bodies on the main window. It is drawn while it is
// read, so one picture can catch a body erased and not yet drawn again;
// pictures are taken until one shows the two.
PolledShot mainShowingOnlyTheStartPair(const VeltrisaApp& app)
{
    // Each body is one pixel, so a launched third body would keep the count at 3 and let the wait
    // run out.
    return app.grabMainUntil([](const QImage& shot) { return litPixels(shot).size() == 2; });
}

TEST(Panel, RightClickOpensItLeftOfTheMainWindowWithTheBodiesOnItsMinimap)
{
    VeltrisaApp app;
    const QRect panel = app.openPanel();
    EXPECT_EQ(app.panelTitle().value_or("").toStdString(), "Veltrisa設定");
    EXPECT_EQ(panel.size(), kPanelClientSize);
    // x plus width is the first column right of the panel, so a panel ending exactly where the
    // main window begins still passes: with the main window at x 280, a sum of 280 is accepted and
    // 281 is not.
    EXPECT_LE(panel.x() + panel.width(), app.mainArea().x())
        << "the panel opens left of the main window";

    PolledShot minimap = minimapShowingStartPair(app, kWhite, kMassOneRed);
    EXPECT_TRUE(minimap.held) << "expected the heavy body white and the light one red on its "
                                 "orbit; "
                              << describeLitPixels(minimap.image);
    // Counts on the very picture that matched, so a redraw cannot disturb it; a third lit pixel
    // would be something besides the pair.
    EXPECT_EQ(litPixels(minimap.image).size(), 2u) << describeLitPixels(minimap.image);
    PolledShot main = mainShowingOnlyTheStartPair(app);
    EXPECT_TRUE(main.held) << "a right click launches nothing; " << describeLitPixels(main.image);
}

struct MenuKey {
    const char* name;
    const char* keysym;
};

void PrintTo(const MenuKey& key, std::ostream* out)
{
    *out << key.name;
}

class PanelKey : public ::testing::TestWithParam<MenuKey> {};

// The keyboard's way to what a right click does: the panel opens at the
// same place, and nothing is launched.
TEST_P(PanelKey, OverTheMainWindowOpensThePanel)
{
    VeltrisaApp app;
    const QRect panel = app.openPanelByKey(QString::fromLatin1(GetParam().keysym));
    EXPECT_EQ(panel.size(), kPanelClientSize);
    EXPECT_LE(panel.x() + panel.width(), app.mainArea().x())
        << "the panel opens left of the main window";
    EXPECT_TRUE(minimapShowingStartPair(app, kWhite, kMassOneRed).held)
        << "the panel does not show the start pair";
    PolledShot main = mainShowingOnlyTheStartPair(app);
    EXPECT_TRUE(main.held) << "a key launches nothing; " << describeLitPixels(main.image);
}

// The separate name is needed because googletest allows no "+" in a test name, which rules out
// using the keysym itself.
INSTANTIATE_TEST_SUITE_P(
    Keys, PanelKey, ::testing::Values(MenuKey{"Menu", "Menu"}, MenuKey{"ShiftF10", "shift+F10"}),
    [](const ::testing::TestParamInfo<MenuKey>& info) { return std::string(info.param.name); });

TEST(Panel, TheSelectedRowsBodyShowsGreenOnTheMinimap)
{
    VeltrisaApp app;
    app.openPanel();

    app.selectRow(1);
    PolledShot minimap = minimapShowingStartPair(app, kSelectedGreen, kMassOneRed);
    EXPECT_TRUE(minimap.held) << "row 1 selects the heavy body; "
                              << describeLitPixels(minimap.image);

    // Continues from row 1 selected above, so one step down lands on row 2.
    app.pressKey("Down");
    minimap = minimapShowingStartPair(app, kWhite, kSelectedGreen);
    EXPECT_TRUE(minimap.held) << "row 2 selects the light body; "
                              << describeLitPixels(minimap.image);
    // Green has to replace the light body's red, not appear beside it.
    EXPECT_TRUE(pixelsOfColour(minimap.image, kMassOneRed).empty())
        << describeLitPixels(minimap.image);
}

TEST(Panel, CloseHidesItAndItComesBackWithTheSelectionKept)
{
    VeltrisaApp app;
    app.openPanel();
    app.selectRow(1);
    // Stops here if the selection never took, since the check after reopening would then say
    // nothing about keeping it.
    ASSERT_TRUE(minimapShowingStartPair(app, kSelectedGreen, kMassOneRed).held)
        << "row 1 did not select the heavy body";

    app.clickOnPanel(kCloseButton.center());
    EXPECT_TRUE(waitFor([&] { return !app.panelArea(); }, kWindowTimeout))
        << "\"閉じる\" left the panel shown";

    // No row is selected again after reopening, so green on the heavy body can only come from the
    // earlier selection.
    app.openPanel();
    PolledShot minimap = minimapShowingStartPair(app, kSelectedGreen, kMassOneRed);
    EXPECT_TRUE(minimap.held) << "the selection did not survive the hiding; "
                              << describeLitPixels(minimap.image);
}

}  // namespace
