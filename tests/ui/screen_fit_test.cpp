#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "mainwin/form1.h"
#include "panel/form2.h"
#include "window_places.h"
#include "winpolicy/fitted_geometry.h"
#include "winpolicy/screen_fit.h"

// The two windows when the available area of the screen changes under them
// while the program runs.
namespace {

struct ChangeCase {
    const char* name;
    QRect place;
    QRect available;
    QPoint expected;  // the client's top left corner afterwards
};

class ScreenChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ScreenChange, MovesAWindowThatNoLongerFitsJustEnough)
{
    QWidget window;
    window.setGeometry(GetParam().place);
    ScreenFit fit(window);

    fit.refitTo(GetParam().available);

    EXPECT_EQ(window.geometry().topLeft(), GetParam().expected);
    EXPECT_EQ(window.size(), GetParam().place.size());
}

INSTANTIATE_TEST_SUITE_P(
    Areas, ScreenChange,
    testing::Values(
        ChangeCase{"MainStillFits", kMainPlace, {0, 0, 1024, 768}, kMainPlace.topLeft()},
        ChangeCase{"MainFitsToThePixel", kMainPlace, {0, 0, 790, 555}, kMainPlace.topLeft()},
        // A 1024x768 monitor unplugged, a 640x480 one left.
        ChangeCase{"MainOnSmallScreen", kMainPlace, {0, 0, 640, 480}, {130, 28}},
        ChangeCase{"MainUnderANewBarOnTop", kMainPlace, {0, 60, 1024, 708}, {280, 88}},
        ChangeCase{"MainLargerThanTheScreen", kMainPlace, {0, 0, 512, 384}, {3, 28}},
        ChangeCase{
            "PanelStillFitsOnSmallScreen", kPanelPlace, {0, 0, 640, 480}, kPanelPlace.topLeft()},
        ChangeCase{"PanelBesideANewDockOnTheLeft", kPanelPlace, {64, 0, 960, 768}, {67, 65}},
        ChangeCase{"PanelOnTinyScreen", kPanelPlace, {0, 0, 200, 200}, {3, 28}}),
    [](const auto& info) { return std::string(info.param.name); });

// Moved back only as far as the area asks: a window that was moved to fit
// does not return to its old place when the area grows again.
TEST(ScreenFit, AWindowMovedToFitStaysThereWhenTheAreaGrows)
{
    QWidget window;
    window.setGeometry(kMainPlace);
    ScreenFit fit(window);
    fit.refitTo({0, 0, 640, 480});
    fit.refitTo({0, 0, 1920, 1080});

    EXPECT_EQ(window.geometry().topLeft(), QPoint(130, 28));
}

// Each window is fitted when its screen says that the area changed.
TEST(ScreenFit, TheScreensSignalRefitsBothWindows)
{
    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const QRect mainOff(area.bottomRight() - QPoint(100, 100), main.size());
    const QRect panelOff(area.topRight() - QPoint(50, -40), panel.size());
    main.setGeometry(mainOff);
    panel.setGeometry(panelOff);

    emit screen->availableGeometryChanged(area);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(main.geometry(), fittedClientGeometry(mainOff, area));
    EXPECT_NE(main.geometry(), mainOff);
    EXPECT_EQ(panel.geometry(), fittedClientGeometry(panelOff, area));
    EXPECT_NE(panel.geometry(), panelOff);
}

}  // namespace
