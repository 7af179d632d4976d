#include "sim/follow_words.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// The main window's outer size: its centre is (3847.5, 3892.5) twips.
const sim::SkyFrame kFrame{{7695, 7785}, 15};
constexpr double kCx = 7695 / 2.0;
constexpr double kCy = 7785 / 2.0;
const sim::Place kPoint{2000, 5000};

struct FromPointCase {
    const char* name;
    double dx, dy;  // twips from the launch point
    const char* words;
};

class FromLaunchPoint : public ::testing::TestWithParam<FromPointCase> {};

TEST_P(FromLaunchPoint, ArePixelsAcrossThenUpOrDown)
{
    const FromPointCase& c = GetParam();
    EXPECT_EQ(sim::fromLaunchPointWords({kPoint.x + c.dx, kPoint.y + c.dy}, kPoint, 15), c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromLaunchPoint,
    ::testing::Values(FromPointCase{"RightAndUp", 45, -600, "発射点から右 3、上 40 ピクセル"},
                      FromPointCase{"LeftAndDown", -150, 15, "発射点から左 10、下 1 ピクセル"},
                      FromPointCase{"OnlyUp", 7, -300, "発射点から上 20 ピクセル"},
                      FromPointCase{"OnlyAcross", -30, 0, "発射点から左 2 ピクセル"},
                      FromPointCase{"UnderHalfAPixelIsThePoint", 7, -7, "発射点と同じ位置"},
                      FromPointCase{"NoNumber", 0, std::nan(""), "発射点からの位置不明"}),
    [](const ::testing::TestParamInfo<FromPointCase>& info) {
        return std::string(info.param.name);
    });

TEST(FollowWords, TellTheSlotMassPlaceVelocityAndThePlaceFromTheLaunchPoint)
{
    sim::BodyTable t;
    t.m[3] = 7;
    t.mx[3] = kCx + 180;
    t.my[3] = kCy - 45;
    t.vx[3] = 1.5;
    t.vy[3] = -0.25;
    const sim::Place point{kCx + 135, kCy + 555};
    EXPECT_EQ(sim::followWords(t, 3, kFrame, point),
              "スロット 3、質量 7、中央から右 12 上 3 ピクセル、速度 x 1.5 y -0.25、"
              "発射点から右 3、上 40 ピクセル");
    EXPECT_EQ(sim::followWords(t, 3, kFrame, std::nullopt),
              "スロット 3、質量 7、中央から右 12 上 3 ピクセル、速度 x 1.5 y -0.25")
        << "with no launch point shown";
}

}  // namespace
