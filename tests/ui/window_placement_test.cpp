#include "window_places.h"
#include "winpolicy/fitted_geometry.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect client;
    QRect available;
    QPoint expected;  // the client's top left corner
    // The frame as the window manager tells it (_NET_FRAME_EXTENTS), or the
    // guessed one.
    QMargins frame = kGuessedFrame;
};

// Frames that window managers report: left, top, right, bottom.
constexpr QMargins kOpenboxFrame{1, 16, 1, 1};
constexpr QMargins kMetacityFrame{0, 37, 0, 0};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, MovesTheFrameOnlyAsFarAsItHasToTopLeftFirst)
{
    const PlacementCase& c = GetParam();
    QRect placed = fittedClientGeometry(c.client, c.available, c.frame);
    EXPECT_EQ(placed.topLeft(), c.expected);
    EXPECT_EQ(placed.size(), c.client.size());
}

const PlacementCase kCases[] = {
    {"Fits", kMainPlace, {0, 0, 1280, 1024}, {280, 64}},
    {"FitsToThePixel", kMainPlace, {0, 0, 790, 555}, {280, 64}},
    {"OverflowsRight", kMainPlace, {0, 0, 700, 600}, {190, 64}},
    {"OverflowsBottom", kMainPlace, {0, 0, 800, 540}, {280, 49}},
    {"SmallScreen640x480", kMainPlace, {0, 0, 640, 480}, {130, 28}},
    {"LargerBothWaysKeepsTheTopLeftOnIt", kMainPlace, {0, 0, 512, 384}, {3, 28}},
    {"PanelBarOnTop", kPanelPlace, {0, 48, 1280, 976}, {4, 76}},
    {"DockOnTheLeft", kPanelPlace, {64, 0, 1216, 1024}, {67, 65}},
    {"SecondScreenToTheRight", kMainPlace, {1280, 0, 1024, 768}, {1283, 64}},
    {"ScreenAboveTheOrigin", kPanelPlace, {0, -300, 300, 300}, {4, -272}},
    {"NoAreaKnown", kMainPlace, {}, {280, 64}},
    // Where the window manager tells its frame, the frame itself touches the
    // edges it has to, not the guessed one.
    {"OpenboxFits", kMainPlace, {0, 0, 1280, 1024}, {280, 64}, kOpenboxFrame},
    {"OpenboxSmallScreen640x480", kMainPlace, {0, 0, 640, 480}, {132, 16}, kOpenboxFrame},
    {"MetacitySmallScreen640x480", kMainPlace, {0, 0, 640, 480}, {133, 37}, kMetacityFrame},
    {"MetacityOverflowsBottom", kMainPlace, {0, 0, 800, 540}, {280, 52}, kMetacityFrame},
    {"OpenboxPanelOnTinyScreen", kPanelPlace, {0, 0, 200, 200}, {1, 16}, kOpenboxFrame},
    // Any client can write the property: a frame wider or taller than the
    // whole area is not believed.
    {"AFrameWiderThanTheScreen", kMainPlace, {0, 0, 1280, 1024}, {280, 64}, {100000, 0, 0, 0}},
    {"AFrameTallerThanTheScreen", kMainPlace, {0, 0, 640, 480}, {130, 28}, {1, 300, 1, 180}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WindowPlacement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
