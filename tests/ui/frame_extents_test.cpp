/*
 * Gives FrameExtents::marginsOf four frame widths and a scale ratio and compares each side of the
 * margins it returns, to pin down the order of the sides, the rounding and the upper limit.
 */
#include "winpolicy/frame_extents.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include <QMargins>
#include <QWidget>

#include <gtest/gtest.h>

// The frame as a window manager tells it in _NET_FRAME_EXTENTS: left,
// right, top and bottom, in device pixels.
namespace {

struct ExtentsCase {
    const char* name;
    std::array<std::uint32_t, 4> extents;
    qreal ratio;
    QMargins frame;  // left, top, right, bottom
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const ExtentsCase& c, std::ostream* out)
{
    *out << c.name;
}

class FrameExtentsValues : public ::testing::TestWithParam<ExtentsCase> {};

TEST_P(FrameExtentsValues, AreTheFrameInLogicalPixelsNeverSmallerThanItCovers)
{
    const ExtentsCase& c = GetParam();
    const QMargins frame = FrameExtents::marginsOf(c.extents, c.ratio);
    EXPECT_EQ(frame.left(), c.frame.left());
    EXPECT_EQ(frame.top(), c.frame.top());
    EXPECT_EQ(frame.right(), c.frame.right());
    EXPECT_EQ(frame.bottom(), c.frame.bottom());
}

INSTANTIATE_TEST_SUITE_P(
    Values, FrameExtentsValues,
    ::testing::Values(ExtentsCase{"EachSideInItsPlace", {1, 2, 3, 4}, 1, {1, 3, 2, 4}},
                      ExtentsCase{"ATitleBarAbove", {4, 4, 22, 4}, 1, {4, 22, 4, 4}},
                      ExtentsCase{"AtScaleTwoRoundedUp", {3, 5, 25, 8}, 2, {2, 13, 3, 4}},
                      ExtentsCase{"ASideBeyondAnyWindowIsTakenAsTheLargest",
                                  {0xFFFFFFFF, 0, 0, 0xFFFFFFFF},
                                  1,
                                  {QWIDGETSIZE_MAX, 0, 0, QWIDGETSIZE_MAX}}),
    [](const ::testing::TestParamInfo<ExtentsCase>& info) { return std::string(info.param.name); });

}  // namespace
