#include <cmath>

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"
#include "winsys/picture_box.h"

namespace {

class VelocityEditing : public ::testing::Test {
protected:
    void launch(double x, double y, double vx, double vy)
    {
        main.Form_MouseDown(Qt::LeftButton, {}, x, y);
        main.Form_MouseUp(Qt::LeftButton, {}, x + 100 * vx, y + 100 * vy);
    }

    void select(int slot)
    {
        panel.controls().List1->item(slot - 1)->setSelected(true);
        panel.Timer1_Timer();
    }

    void clickDial(double x, double y)
    {
        panel.Picture2_MouseMove(0, 0, x, y);
        panel.Picture2_Click();
    }

    // Leaves only the bodies a test launches.
    void emptyTheStartScene()
    {
        select(1);
        panel.deleteQuestion = [](const QString&) { return true; };
        for (int slot : {1, 2}) {
            panel.controls().List1->item(slot - 1)->setSelected(true);
            panel.Timer1_Timer();
            while (panel.getm(slot) > 0)
                panel.Command3_Click();
        }
        panel.controls().List1->clearSelection();
    }

    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
};

struct DialCase {
    const char* name;
    short rangeIndex;
    double x, y;
    double vx, vy;
};

// The planet's needle ends past the rim: a key moves the aim on by its step
// from there, not first onto the rim, and never further out.
TEST_F(VelocityEditing, AKeyAimsOnFromAVelocityBeyondTheRim)
{
    select(2);
    const double vx = main.getvx(2);
    const double vy = main.getvy(2);
    ASSERT_LT(vx, -1.2);
    panel.Picture2_KeyDown(Qt::Key_Up, {});
    panel.Picture2_KeyDown(Qt::Key_Left, {});
    panel.Picture2_KeyDown(Qt::Key_Space, {});
    EXPECT_NEAR(main.getvx(2), vx, 1e-9) << "leftwards is outwards: the aim stays";
    EXPECT_NEAR(main.getvy(2), vy - 2.0 * 15 / 1575, 1e-9);
}

// A click from the keys leaves the mouse's place alone: the mouse's next
// click, with no move between, sets the velocity where the mouse rests.
TEST_F(VelocityEditing, AClickFromTheKeysLeavesTheMousesPlaceForItsNextClick)
{
    launch(1500, 1500, 3, 4);
    select(3);
    panel.Picture2_MouseMove(0, 0, 1575, 787.5);  // the right end of the rim
    panel.Picture2_KeyDown(Qt::Key_Up, {});
    panel.Picture2_KeyDown(Qt::Key_Space, {});
    ASSERT_LT(main.getvy(3), 4) << "the keys' aim was applied";

    panel.Picture2_Click();
    EXPECT_DOUBLE_EQ(main.getvx(3), 1);
    EXPECT_DOUBLE_EQ(main.getvy(3), 0);
}

TEST_F(VelocityEditing, ADialClickSetsTheVelocityFromTheCentreWithTheRimAtRange)
{
    const DialCase cases[] = {
        {"centre stops the body", 0, 787.5, 787.5, 0, 0},
        {"right end of the rim at range 10", 1, 1575, 787.5, 10, 0},
        {"top of the rim at range 100", 2, 787.5, 0, 0, -100},
        {"below the centre points down", 0, 787.5, 1181.25, 0, 0.5},
    };
    launch(1500, 1500, 3, 4);
    select(3);
    for (const DialCase& c : cases) {
        SCOPED_TRACE(c.name);
        panel.Command4_Click(c.rangeIndex);
        clickDial(c.x, c.y);
        EXPECT_DOUBLE_EQ(main.getvx(3), c.vx);
        EXPECT_DOUBLE_EQ(main.getvy(3), c.vy);
    }
}

TEST_F(VelocityEditing, ADialClickDrawsTheNeedleToThePointClicked)
{
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // A move to where the mouse already is reports nothing, and an earlier
    // test may have left it there.
    QTest::mouseMove(panel.controls().Picture2, QPoint(1, 1));
    QTest::mouseMove(panel.controls().Picture2, QPoint(100, 52));
    QTest::mouseClick(panel.controls().Picture2, Qt::LeftButton, {}, QPoint(100, 52));

    EXPECT_EQ(panel.controls().Picture2->drawing().pixel(90, 52), qRgb(255, 255, 255));
    EXPECT_EQ(panel.controls().Picture2->drawing().pixel(53, 52), qRgb(255, 255, 255));
}

TEST_F(VelocityEditing, WithNoRowSelectedTheDialWritesSlotZeroOnly)
{
    panel.Timer1_Timer();
    double vx2 = main.getvx(2);
    clickDial(1575, 787.5);

    EXPECT_DOUBLE_EQ(main.getvx(0), 1);
    EXPECT_EQ(main.getvx(2), vx2);
}

TEST_F(VelocityEditing, TheCircularOrbitCorrectionGivesTheOrbitSpeedTurningAnticlockwise)
{
    emptyTheStartScene();
    launch(500, 500, 0, 0);
    for (int n = 0; n < 99; ++n) {
        select(1);
        panel.Command2_Click();
    }
    launch(600, 500, 3, 3);
    select(2);
    ASSERT_EQ(main.getm(1), 100);

    panel.Command5_Click();

    EXPECT_NEAR(main.getvx(2), 0, 1e-6);
    EXPECT_NEAR(main.getvy(2), -10.1, 1e-9);
}

struct OrbitCase {
    const char* name;
    double x, y;    // of the selected light body, around a heavy one at (3000, 3000)
    double vx, vy;  // direction expected, unit length
};

TEST_F(VelocityEditing, TheOrbitDirectionTurnsAnticlockwiseOnTheScreen)
{
    const OrbitCase cases[] = {
        {"right of the centre: up", 4000, 3000, 0, -1},
        {"above: left", 3000, 2000, -1, 0},
        {"left: down", 2000, 3000, 0, 1},
        {"below: right", 3000, 4000, 1, 0},
    };
    emptyTheStartScene();
    launch(3000, 3000, 0, 0);
    for (const OrbitCase& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.x, c.y, 0, 0);
        select(2);
        panel.Command5_Click();
        double speed = std::hypot(main.getvx(2), main.getvy(2));
        EXPECT_NEAR(main.getvx(2) / speed, c.vx, 1e-6);
        EXPECT_NEAR(main.getvy(2) / speed, c.vy, 1e-6);
        panel.deleteQuestion = [](const QString&) { return true; };
        panel.Command3_Click();
    }
}

// The correction reads the bodies where they are now, not where the last
// refresh saw them: a body that moved since turns about its new place.
TEST_F(VelocityEditing, TheCorrectionWorksFromWhereTheBodiesAreNow)
{
    emptyTheStartScene();
    launch(3000, 3000, 0, 0);
    launch(4000, 3000, 0, -100);
    select(2);  // the refresh sees slot 2 right of the centre
    for (int n = 0; n < 10; ++n)
        main.Timer1_Timer();
    ASSERT_LT(main.getmy(2), 2100) << "slot 2 is now up and to the right";

    panel.Command5_Click();

    // Mass 1 each: the centre of gravity lies halfway between them.
    double rx = main.getmx(2) - (main.getmx(1) + main.getmx(2)) / 2;
    double ry = main.getmy(2) - (main.getmy(1) + main.getmy(2)) / 2;
    double speed = std::hypot(main.getvx(2), main.getvy(2));
    EXPECT_NEAR(main.getvx(2) / speed, ry / std::hypot(rx, ry), 1e-6);
    EXPECT_NEAR(main.getvy(2) / speed, -rx / std::hypot(rx, ry), 1e-6);
}

TEST_F(VelocityEditing, WithoutARadiusTheCorrectionChangesNoVelocity)
{
    emptyTheStartScene();
    launch(3000, 3000, 2, 1);  // alone: its own centre of gravity
    select(1);
    panel.Command5_Click();
    EXPECT_DOUBLE_EQ(main.getvx(1), 2);
    EXPECT_DOUBLE_EQ(main.getvy(1), 1);

    launch(2000, 3000, 0, 0);
    launch(4000, 3000, 0, 0);
    launch(3000, 3000, 5, 5);  // sits on the centre of the other three
    select(4);
    panel.Command5_Click();
    EXPECT_DOUBLE_EQ(main.getvx(4), 5);
}

TEST_F(VelocityEditing, ACorrectionWithoutARadiusStillLeavesTheMirrorsMassesFresh)
{
    emptyTheStartScene();
    launch(3000, 3000, 0, 0);
    select(1);
    launch(3004, 3000, 0, 0);
    main.Timer1_Timer();  // slot 1 absorbs slot 2 and is alone again
    ASSERT_EQ(main.getm(1), 2);

    panel.Command5_Click();
    panel.Command2_Click();

    EXPECT_EQ(main.getm(1), 3) << "heavier starts from the refilled mass 2";
}

TEST_F(VelocityEditing, ACorrectionForNoRowOrAnEmptySlotChangesNoBodysVelocity)
{
    for (int slot : {0, 7}) {
        SCOPED_TRACE(slot);
        if (slot == 0)
            panel.controls().List1->clearSelection();
        else
            select(slot);
        sim::BodyTable before;
        for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
            before.vx[k] = main.getvx(k);
            before.vy[k] = main.getvy(k);
        }

        panel.Command5_Click();

        EXPECT_GT(std::hypot(main.getvx(slot), main.getvy(slot)), 0)
            << "the slot itself is written";
        for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
            if (k == slot)
                continue;
            EXPECT_EQ(main.getvx(k), before.vx[k]) << "slot " << k;
            EXPECT_EQ(main.getvy(k), before.vy[k]) << "slot " << k;
        }
    }
}

TEST_F(VelocityEditing, WithEverySlotEmptyTheCorrectionDoesNothing)
{
    emptyTheStartScene();
    select(1);
    panel.Command5_Click();

    EXPECT_FALSE(std::isnan(main.getvx(1)));
    EXPECT_FALSE(std::isnan(main.getvy(1)));
}

}  // namespace

// Only a left press and release both over the dial are a click; a release
// beside it, as when the user drags off to change their mind, sets nothing.
struct PressCase {
    const char* name;
    Qt::MouseButton button;
    QPoint release;  // pixels of the dial
    bool clicks;
};

class DialPresses : public VelocityEditing, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DialPresses, OnlyAPressAndReleaseOverTheDialSetTheVelocity)
{
    const PressCase& c = GetParam();
    select(2);
    const double vx = main.getvx(2);
    const double vy = main.getvy(2);
    QWidget* dial = panel.controls().Picture2;
    const QPoint pressed(100, 52);
    QTest::mouseMove(dial, pressed);
    QTest::mousePress(dial, c.button, {}, pressed);
    QTest::mouseMove(dial, c.release);
    QTest::mouseRelease(dial, c.button, {}, c.release);
    const bool changed = main.getvx(2) != vx || main.getvy(2) != vy;
    EXPECT_EQ(changed, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Dial, DialPresses,
    ::testing::Values(PressCase{"LeftReleasedOnTheDial", Qt::LeftButton, {100, 52}, true},
                      PressCase{"LeftReleasedLeftOfTheDial", Qt::LeftButton, {-4, 52}, false},
                      PressCase{"LeftReleasedBelowTheDial", Qt::LeftButton, {52, 200}, false},
                      PressCase{"RightReleasedOnTheDial", Qt::RightButton, {100, 52}, false}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });
