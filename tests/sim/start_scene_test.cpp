#include "sim/start_scene.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(StartScene, HeavyBodyAtTheWindowCentreLightOneOnACircularOrbitAbove)
{
    sim::BodyTable t;
    sim::buildStartScene(t, sim::Extent{600, 800}, 100);

    EXPECT_EQ(t.m[1], 100);
    EXPECT_EQ(t.mx[1], 300);
    EXPECT_EQ(t.my[1], 400);
    EXPECT_EQ(t.vx[1], 0);
    EXPECT_EQ(t.vy[1], 0);

    EXPECT_EQ(t.m[2], 1);
    EXPECT_EQ(t.mx[2], 300);
    EXPECT_EQ(t.my[2], 200);
    EXPECT_DOUBLE_EQ(t.vx[2], -std::sqrt(50.0));
    EXPECT_EQ(t.vy[2], 0);

    for (int k = 3; k <= sim::kLastSlot; ++k)
        EXPECT_EQ(t.m[k], 0) << "slot " << k;
}

}  // namespace
