/*
 * Recentres small tables and checks that the mass-weighted centre lands on the window's centre
 * with no overall velocity. Each test places bodies, calls recentre, and reads the returned
 * offset, the table and the recorded points. Recentring itself removes nothing: a body it pushes
 * outside stays in the table until the next sweep.
 */
#include "sim/recentring.h"

#include <gtest/gtest.h>

#include "place_body.h"
#include "recording_canvas.h"
#include "sim/body_sweep.h"
#include "sim/mass_colour.h"

namespace {

constexpr sim::Extent kWindow{800, 600};

TEST(Recentring, MovesTheCentreOfGravityToTheWindowCentreAndStopsIt)
{
    sim::BodyTable t;
    RecordingCanvas canvas;
    place(t, 1, 3, 100, 100, 2, 0);
    place(t, 4, 1, 500, 100, -2, 4);
    place(t, 2, 0, 50, 60, 7, 8);  // empty: stale values stay as they are

    sim::GravityOffset offset = sim::recentre(t, kWindow, canvas);

    // The centre of gravity is at x = (3 * 100 + 1 * 500) / 4 = 200 and y = 100. The offset is
    // that minus the window centre (400, 300), and it is subtracted from each body's position.
    EXPECT_DOUBLE_EQ(offset.gx, -200);
    EXPECT_DOUBLE_EQ(offset.gy, -200);
    EXPECT_DOUBLE_EQ(t.mx[1], 300);
    EXPECT_DOUBLE_EQ(t.my[1], 300);
    // The mean velocity is (3 * 2 - 1 * 2) / 4 = 1 across and 4 / 4 = 1 down, and it is taken off
    // both bodies.
    EXPECT_DOUBLE_EQ(t.vx[1], 1);
    EXPECT_DOUBLE_EQ(t.vy[1], -1);
    EXPECT_DOUBLE_EQ(t.mx[4], 700);
    EXPECT_DOUBLE_EQ(t.my[4], 300);
    EXPECT_DOUBLE_EQ(t.vx[4], -3);
    EXPECT_DOUBLE_EQ(t.vy[4], 3);
    EXPECT_EQ(t.mx[2], 50);
    EXPECT_EQ(t.vy[2], 8);
    EXPECT_EQ(t.m[1], 3);

    using P = RecordingCanvas::Point;
    // Each body is erased and redrawn before the next, in slot order. Empty slot 2 draws nothing.
    std::vector<P> expected{{100, 100, sim::kBlack},
                            {300, 300, sim::massColour(3)},
                            {500, 100, sim::kBlack},
                            {700, 300, sim::massColour(1)}};
    EXPECT_EQ(canvas.points, expected);
}

TEST(Recentring, ASingleBodyGoesToTheCentreAndComesToRest)
{
    sim::BodyTable t;
    RecordingCanvas canvas;
    place(t, 7, 5, 10, 20, 3, -4);

    sim::recentre(t, kWindow, canvas);

    EXPECT_DOUBLE_EQ(t.mx[7], 400);
    EXPECT_DOUBLE_EQ(t.my[7], 300);
    EXPECT_DOUBLE_EQ(t.vx[7], 0);
    EXPECT_DOUBLE_EQ(t.vy[7], 0);
}

TEST(Recentring, ABodyTheShiftCarriesOutOfTheWindowGoesAtTheNextTick)
{
    sim::BodyTable t;
    RecordingCanvas canvas;
    place(t, 1, 9, 100, 300, 0, 0);
    place(t, 2, 1, 790, 300, 0, 0);

    sim::recentre(t, kWindow, canvas);
    // The centre is at (900 + 790) / 10 = 169, so the shift of 231 takes slot 2 to 1021, beyond
    // the width of 800.
    ASSERT_GT(t.mx[2], kWindow.width);
    int relists = 0;
    sim::sweepBodies(
        t, {.G = 100, .window = kWindow, .canvas = canvas, .massesChanged = [&] { ++relists; }});

    EXPECT_EQ(t.m[2], 0);
    EXPECT_EQ(t.m[1], 9);
    EXPECT_EQ(relists, 1);
}

// With no mass there is no centre to divide out, so the offset is zero and the stale values in
// slot 3 stay.
TEST(Recentring, AnEmptyTableIsLeftAloneAndNothingIsDrawn)
{
    sim::BodyTable t;
    RecordingCanvas canvas;
    place(t, 3, 0, 10, 20, 3, -4);

    sim::GravityOffset offset = sim::recentre(t, kWindow, canvas);

    EXPECT_EQ(offset.gx, 0);
    EXPECT_EQ(offset.gy, 0);
    EXPECT_EQ(t.mx[3], 10);
    EXPECT_EQ(t.vx[3], 3);
    EXPECT_TRUE(canvas.points.empty());
}

}  // namespace
