#include "winpolicy/screen_frame.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using std::chrono::nanoseconds;

struct RateCase {
    double hz;
    nanoseconds frame;
};

// Zero turns the pacing by the frame off: a rate of none, one past either
// bound, or one that is no number at all is not believed.
TEST(ScreenFrame, IsTheReportedRatesPeriodWhereTheRateIsBelieved)
{
    const RateCase cases[] = {
        {60, nanoseconds(16666666)},
        {144, nanoseconds(6944444)},
        {20, nanoseconds(50000000)},
        {1000, nanoseconds(1000000)},
        {19.9, nanoseconds(0)},
        {1000.5, nanoseconds(0)},
        {0, nanoseconds(0)},
        {-60, nanoseconds(0)},
        {std::numeric_limits<double>::quiet_NaN(), nanoseconds(0)},
        {std::numeric_limits<double>::infinity(), nanoseconds(0)},
    };
    for (const RateCase& c : cases)
        EXPECT_EQ(framePeriodAt(c.hz), c.frame) << c.hz << " Hz";
}

TEST(ScreenFrame, NoScreenHasNoFrame)
{
    EXPECT_EQ(screenFramePeriod(nullptr), nanoseconds(0));
}

}  // namespace
