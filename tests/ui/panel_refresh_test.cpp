/*
 * Runs the panel's refresh against a FakeMain and checks what it leaves in the mirror, on the
 * minimap, in the readouts and on the velocity dial. A test places bodies in the fake's table, may
 * select a row, and then calls Timer1_Timer, which copies the table and redraws from it. A placed
 * body or a changed range shows only after such a refresh. The last tests look at what else starts
 * one: a mouse click on a row, and the timer's one-second interval.
 */
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "form2_probe.h"

#include "fake_main.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"
#include "recording_canvas.h"
#include "sim/mass_colour.h"
#include "winsys/picture_box.h"

namespace {

QRgb rgb(sim::Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

class PanelRefresh : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake and the panel refer to each other: the panel got main in its constructor, and
        // main gets the panel here. The list needs a row for each slot before select can find one.
        main.panel = &panel;
        for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
            panel.controls().List1->addItem("0");
    }

    // Rows count from 0 and slots from 1, so slot 4 is row 3. Slot 0 has no row and can't be
    // selected.
    void select(int slot) { panel.controls().List1->item(slot - 1)->setSelected(true); }

    // Where a body at (x, y) twips of the main window lands on the minimap.
    QRgb minimapAt(double x, double y)
    {
        // The window's 7695 x 7785 twips shrink to the minimap's 2295 x 2175, and 15 twips make a
        // pixel. For x = 1000 that is 298.2 twips, or 19.88 pixels, which the cast cuts to 19.
        return panel.controls().Picture1->drawing().pixel(static_cast<int>(x * 2295 / 7695 / 15),
                                                          static_cast<int>(y * 2175 / 7785 / 15));
    }

    QRgb dialAt(int x, int y) { return panel.controls().Picture2->drawing().pixel(x, y); }

    // Declared before panel, whose constructor takes it, and so destroyed after it.
    FakeMain main;
    Form2 panel{nullptr, main, TimerMode::Manual};
};

TEST_F(PanelRefresh, CopiesEverySlotButSlotZeroIntoTheMirror)
{
    // Slot 0 gets a mass and a position here so that the zeros expected of the mirror below prove
    // it was skipped, not just copied from an empty slot.
    main.place(0, 9, 1, 2, 3, 4);
    main.place(4, 3, 100, 200, 1.5, -2.5);
    main.place(9, 0, 11, 22, 33, 44);  // empty: copied all the same
    panel.Timer1_Timer();

    EXPECT_EQ(panel.getm(4), 3);
    EXPECT_EQ(panel.getmx(4), 100);
    EXPECT_EQ(panel.getmy(4), 200);
    EXPECT_EQ(panel.getvx(4), 1.5);
    EXPECT_EQ(panel.getvy(4), -2.5);
    EXPECT_EQ(panel.getmx(9), 11);
    EXPECT_EQ(panel.getvy(9), 44);
    EXPECT_EQ(panel.getm(0), 0);
    EXPECT_EQ(panel.getmx(0), 0);
}

TEST_F(PanelRefresh, TheMinimapShowsEveryBodyInItsMassColourAndTheSelectedOneGreen)
{
    main.place(1, 150, 3847.5, 3892.5, 0, 0);
    main.place(2, 50, 1000, 1000, 0, 0);
    main.place(3, 1, 6000, 7000, 0, 0);
    select(2);
    panel.Timer1_Timer();

    EXPECT_EQ(minimapAt(3847.5, 3892.5), qRgb(255, 255, 255));
    EXPECT_EQ(minimapAt(1000, 1000), qRgb(0, 200, 0));
    EXPECT_EQ(minimapAt(6000, 7000), rgb(sim::massColour(1)));

    // With the selection gone, the next refresh gives the body its mass colour back.
    panel.controls().List1->clearSelection();
    panel.Timer1_Timer();
    EXPECT_EQ(minimapAt(1000, 1000), rgb(sim::massColour(50)));
}

// Each refresh starts from a clear minimap: a body that moved on leaves no
// point where it was.
TEST_F(PanelRefresh, TheMinimapIsClearedEachTime)
{
    main.place(2, 50, 1000, 1000, 0, 0);
    panel.Timer1_Timer();
    ASSERT_EQ(minimapAt(1000, 1000), rgb(sim::massColour(50)));

    main.place(2, 50, 5000, 5000, 0, 0);
    panel.Timer1_Timer();
    EXPECT_EQ(minimapAt(5000, 5000), rgb(sim::massColour(50)));
    EXPECT_EQ(minimapAt(1000, 1000), panel.controls().Picture1->drawing().pixel(100, 10))
        << "the old place shows what an untouched pixel shows";
}

// Slot 5 is drawn after slot 2, so its white, the colour of mass 100, is what remains on the
// shared pixel.
TEST_F(PanelRefresh, AHigherSlotAtTheSamePlaceCoversTheSelectedGreen)
{
    main.place(2, 1, 1000, 1000, 0, 0);
    main.place(5, 100, 1000, 1000, 0, 0);
    select(2);
    panel.Timer1_Timer();

    EXPECT_EQ(minimapAt(1000, 1000), qRgb(255, 255, 255));
}

struct ReadoutCase {
    double x, y, vx, vy;
    const char *itix, *itiy, *sokx, *soky;
};

// Rounding goes toward minus infinity, not toward zero: -12.2 reads -13 and -0.001 reads -0.01.
// Trailing zeros are dropped, and a negative zero reads as a plain 0.
TEST_F(PanelRefresh, TheReadoutsRoundDownToWholeTwipsAndHundredthsOfATwipPerTick)
{
    const ReadoutCase cases[] = {
        {38.5, -12.2, 0.299, -0.001, "38", "-13", "0.29", "-0.01"},
        {380, 0, 0.25, -0.0, "380", "0", "0.25", "0"},
        {1234.99, 7, -12, 3, "1234", "7", "-12", "3"},
        {0, 0, 1e15, 10000000000000.566, "0", "0", "1000000000000000", "10000000000000.56"},
        // Past 2^46 a double holds no hundredths: the floor still never
        // shows more than the value.
        {0, 0, 98765432109876.546875, -0.001, "0", "0", "98765432109876.54", "-0.01"},
    };
    select(6);
    for (const ReadoutCase& c : cases) {
        main.place(6, 1, c.x, c.y, c.vx, c.vy);
        panel.Timer1_Timer();
        EXPECT_EQ(panel.controls().itix->text(), c.itix);
        EXPECT_EQ(panel.controls().itiy->text(), c.itiy);
        EXPECT_EQ(panel.controls().sokx->text(), c.sokx);
        EXPECT_EQ(panel.controls().soky->text(), c.soky);
    }
}

// The refresh never writes slot 0 of the mirror, so the readouts stay at 0 although slot 1 holds a
// moving body.
TEST_F(PanelRefresh, WithNoRowSelectedTheReadoutsShowSlotZeroOfTheMirror)
{
    main.place(1, 100, 3000, 3000, 2, 2);
    panel.Timer1_Timer();

    EXPECT_EQ(panel.controls().itix->text(), "0");
    EXPECT_EQ(panel.controls().soky->text(), "0");
}

TEST_F(PanelRefresh, AVelocityTheDialStoredWithNoRowSelectedStaysOnShow)
{
    // The right edge of the 1575-twip dial at half its height is the full range along x and
    // nothing along y, so the click stores the velocity (1, 0). The refresh afterwards must not
    // overwrite it.
    panel.Picture2_MouseMove(0, 0, 1575, 787.5);
    panel.Picture2_Click();
    main.place(1, 100, 3000, 3000, 2, 2);
    panel.Timer1_Timer();

    EXPECT_EQ(panel.controls().sokx->text(), "1");
    EXPECT_EQ(panel.controls().soky->text(), "0");
    EXPECT_EQ(dialAt(103, 52), qRgb(255, 255, 255)) << "the needle reaches the rim";
}

// A mass of 0 keeps the body off the minimap, whose pixel stays transparent, but the readouts and
// the needle don't look at the mass.
TEST_F(PanelRefresh, ASelectedEmptySlotShowsNoGreenButTheTablesLeftoverValues)
{
    main.place(4, 0, 1000, 1000, 1, 0);
    select(4);
    panel.Timer1_Timer();

    EXPECT_EQ(minimapAt(1000, 1000), qRgba(0, 0, 0, 0));
    EXPECT_EQ(panel.controls().itix->text(), "1000");
    EXPECT_EQ(panel.controls().sokx->text(), "1");
    EXPECT_EQ(dialAt(103, 52), qRgb(255, 255, 255));
}

TEST_F(PanelRefresh, TheNeedleScalesTheVelocitySoThatRangeReachesTheRim)
{
    main.place(1, 1, 100, 100, 1, 0);
    select(1);
    panel.Timer1_Timer();
    EXPECT_EQ(dialAt(103, 52), qRgb(255, 255, 255));
    // The disc is 105 pixels wide, so its centre is near pixel 52 and the needle runs from there
    // to the rim.
    EXPECT_EQ(dialAt(53, 52), qRgb(255, 255, 255));

    // Button 1 sets range 10. A speed of 1 is then a tenth of the radius, about 5 of 52 pixels, so
    // the needle covers pixel 56 but ends before 60.
    panel.Command4_Click(1);
    EXPECT_EQ(dialAt(103, 52), qRgb(255, 255, 255)) << "a range button does not redraw";
    panel.Timer1_Timer();
    EXPECT_EQ(dialAt(56, 52), qRgb(255, 255, 255));
    EXPECT_NE(dialAt(60, 52), qRgb(255, 255, 255));
}

TEST_F(PanelRefresh, SelectingARowRefreshesAtOnce)
{
    main.place(3, 1, 1000, 1000, 0, 0);
    panel.show();
    // The click goes to real pixel coordinates, so the list must be laid out and on screen before
    // the row's rectangle is asked for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QRect row = panel.controls().List1->visualItemRect(panel.controls().List1->item(2));
    QTest::mouseClick(panel.controls().List1->viewport(), Qt::LeftButton, {}, row.center());

    EXPECT_EQ(panel.selectedSlot(), 3);
    EXPECT_EQ(minimapAt(1000, 1000), qRgb(0, 200, 0));
    EXPECT_EQ(panel.controls().itix->text(), "1000");
}

// The second click changes no selection, so a refresh tied only to selection changes would leave
// the old 1000 on show.
TEST_F(PanelRefresh, ClickingTheSelectedRowAgainShowsFreshValues)
{
    main.place(3, 1, 1000, 1000, 0, 0);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QRect row = panel.controls().List1->visualItemRect(panel.controls().List1->item(2));
    QTest::mouseClick(panel.controls().List1->viewport(), Qt::LeftButton, {}, row.center());
    main.place(3, 1, 2000, 1000, 0.5, 0);

    QTest::mouseClick(panel.controls().List1->viewport(), Qt::LeftButton, {}, row.center());

    EXPECT_EQ(panel.controls().itix->text(), "2000");
    EXPECT_EQ(panel.controls().sokx->text(), "0.5");
    EXPECT_EQ(panel.getmx(3), 2000);
}

TEST_F(PanelRefresh, TheRefreshTimerRunsEverySecondFromCreation)
{
    // Holds even though the fixture builds the panel with TimerMode::Manual.
    EXPECT_TRUE(Form2Probe::refreshTimer(panel).isEnabled());
    EXPECT_EQ(Form2Probe::refreshTimer(panel).interval(), 1000);
}

}  // namespace
