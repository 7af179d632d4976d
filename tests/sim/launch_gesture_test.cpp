/*
 * Drives a launch drag through press, move, refreshBand and release, and checks the body it puts
 * into the table and the band lines it draws. The press fixes the start, moves just note the
 * pointer, and refreshBand does the redrawing, erasing the last band in black before drawing the
 * new one in white. The release erases the band and, in launch mode, fills the first empty slot.
 * The gesture remembers where the last drawn band ended, even across drags, and several expected
 * lines depend on that.
 */
#include "sim/launch_gesture.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"

namespace {

using Line = RecordingCanvas::Line;

class Launch : public ::testing::Test {
protected:
    sim::LaunchGesture gesture;
    sim::BodyTable table;
    RecordingCanvas canvas;
};

// The velocity is (1500 - 1000) / 100 = 5 and (1800 - 2000) / 100 = -2. Using the last move
// instead would give 4 and -1.
TEST_F(Launch, ReleaseLaunchesMassOneFromTheDragStartWithTheDragVectorOverHundred)
{
    gesture.press(1000, 2000, canvas);
    gesture.move(1400, 1900);  // the release point, not the last move, counts
    gesture.release(table, 1500, 1800, canvas);

    EXPECT_EQ(table.m[1], 1);
    EXPECT_EQ(table.mx[1], 1000);
    EXPECT_EQ(table.my[1], 2000);
    EXPECT_DOUBLE_EQ(table.vx[1], 5);
    EXPECT_DOUBLE_EQ(table.vy[1], -2);
    EXPECT_FALSE(gesture.setting);
}

// Slots 1 and 3 are taken, so the body goes into the gap at 2. Releasing at the press point gives
// it no speed.
TEST_F(Launch, GoesIntoTheFirstEmptySlot)
{
    table.m[1] = 3;
    table.m[3] = 1;
    gesture.press(10, 10, canvas);
    gesture.release(table, 10, 10, canvas);

    EXPECT_EQ(table.m[2], 1);
    EXPECT_EQ(table.vx[2], 0);
    EXPECT_EQ(table.m[4], 0);
}

TEST_F(Launch, WithEverySlotTakenNothingIsLaunchedButLaunchModeEnds)
{
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
        table.m[k] = 2;
    sim::BodyTable before = table;
    gesture.press(10, 10, canvas);
    gesture.release(table, 50, 50, canvas);

    EXPECT_EQ(table.m, before.m);
    EXPECT_EQ(table.vx, before.vx);
    EXPECT_FALSE(gesture.setting);
    // The one line is the band's erasure, which happens even though no body could be placed.
    EXPECT_EQ(canvas.lines.size(), 1u);
}

TEST_F(Launch, ReleaseOutsideLaunchModeOnlyErasesTheBand)
{
    gesture.release(table, 50, 50, canvas);

    EXPECT_EQ(table.m[1], 0);
    // No band was ever drawn, so both its ends are still at the origin.
    EXPECT_EQ(canvas.lines, (std::vector<Line>{{0, 0, 0, 0, sim::kBlack}}));
}

TEST_F(Launch, ASecondPressMovesTheDragStart)
{
    gesture.press(100, 100, canvas);
    gesture.press(300, 400, canvas);
    gesture.release(table, 400, 400, canvas);

    EXPECT_EQ(table.mx[1], 300);
    EXPECT_EQ(table.my[1], 400);
    EXPECT_DOUBLE_EQ(table.vx[1], 1);
    EXPECT_DOUBLE_EQ(table.vy[1], 0);
}

// The erasing line must run to the old start (100, 100), so the press has to draw it before it
// stores the new start.
TEST_F(Launch, OnlyAPressDuringADragErasesTheBandDrawnToTheOldStart)
{
    gesture.press(100, 100, canvas);
    EXPECT_TRUE(canvas.lines.empty()) << "no band yet";
    gesture.move(150, 120);
    gesture.refreshBand(canvas);
    canvas.lines.clear();

    gesture.press(300, 400, canvas);

    EXPECT_EQ(canvas.lines, (std::vector<Line>{{150, 120, 100, 100, sim::kBlack}}));
}

TEST_F(Launch, BandIsRedrawnOnlyInLaunchModeAndTheReleaseErasesTheLastOne)
{
    gesture.move(50, 60);
    gesture.refreshBand(canvas);
    EXPECT_TRUE(canvas.lines.empty());

    gesture.press(100, 100, canvas);
    gesture.move(150, 120);
    gesture.refreshBand(canvas);
    gesture.move(170, 130);
    gesture.refreshBand(canvas);
    gesture.move(190, 140);  // not drawn yet: the release erases what was drawn
    gesture.release(table, 190, 140, canvas);

    // The first erasure starts at (0, 0), not at (50, 60), because a move outside launch mode
    // followed by a refresh leaves the drawn end alone. The last one ends the band at (170, 130),
    // the end that was drawn, not at the later (190, 140).
    std::vector<Line> expected{
        {0, 0, 100, 100, sim::kBlack},     {150, 120, 100, 100, sim::kWhite},
        {150, 120, 100, 100, sim::kBlack}, {170, 130, 100, 100, sim::kWhite},
        {170, 130, 100, 100, sim::kBlack},
    };
    EXPECT_EQ(canvas.lines, expected);
}

TEST_F(Launch, ANewDragErasesFromWhereTheLastBandEnded)
{
    gesture.press(100, 100, canvas);
    gesture.move(150, 120);
    gesture.refreshBand(canvas);
    gesture.release(table, 150, 120, canvas);
    canvas.lines.clear();

    gesture.press(500, 500, canvas);
    gesture.move(510, 520);
    gesture.refreshBand(canvas);

    // The drawn end (150, 120) outlives the release, so the first refresh erases from there to the
    // new start. The press itself adds no line, as no drag was under way.
    std::vector<Line> expected{{150, 120, 500, 500, sim::kBlack},
                               {510, 520, 500, 500, sim::kWhite}};
    EXPECT_EQ(canvas.lines, expected);
}

}  // namespace
