/*
 * Checks how presses, moves and releases on the main window become launched bodies, the rubber
 * band and the opened panel. The fixture tests mostly send Qt events in pixels to a shown window;
 * the band tests at the end call the handlers directly in twips, 15 to a pixel. A left or middle
 * press sets the drag start and turns launch mode on, a tick draws the band to the last mouse
 * position, and the release fills a free slot, erases the band and ends launch mode. Slots 1 and 2
 * hold the start scene, so the first launch lands in slot 3.
 */
#include "mainwin/form1.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "panel/form2.h"
#include "sim/mass_colour.h"

namespace {

// Every pixel of a given colour, as a set to compare.
QList<QPoint> pixelsOf(const QImage& image, QRgb colour)
{
    QList<QPoint> found;
    // The scan keeps a fixed order and meets no pixel twice, so two lists are equal exactly when
    // the same pixels have the colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found << QPoint(x, y);
    return found;
}

QRgb toQRgb(sim::Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

// Mouse events on a shown main window, in pixels; the handlers see twips.
class Form1Mouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }

    void press(Qt::MouseButton b, QPoint p) { QTest::mousePress(&f, b, {}, p); }
    void release(Qt::MouseButton b, QPoint p) { QTest::mouseRelease(&f, b, {}, p); }
    void move(QPoint p) { QTest::mouseMove(&f, p); }
    // Row r lists slot r + 1, so row(2) is slot 3. QListWidget::item gives null outside the list,
    // so r must lie from 0 to 49.
    QString row(int r) { return f.panel().controls().List1->item(r)->text(); }

    // Manual mode leaves the ticks to the tests, so pictures taken between two steps differ
    // through those steps alone.
    Form1 f{TimerMode::Manual};
};

TEST_F(Form1Mouse, ALeftDragLaunchesFromTheDragStartWithTheDragVectorOverHundred)
{
    // 100 px is 1500 twips and 200 px is 3000. The drag of +50, -20 px is +750, -300 twips, and a
    // hundredth of that is the velocity 7.5, -3.
    press(Qt::LeftButton, {100, 200});
    move({150, 180});
    release(Qt::LeftButton, {150, 180});

    EXPECT_EQ(f.getm(3), 1);
    EXPECT_EQ(f.getmx(3), 1500);
    EXPECT_EQ(f.getmy(3), 3000);
    EXPECT_DOUBLE_EQ(f.getvx(3), 7.5);
    EXPECT_DOUBLE_EQ(f.getvy(3), -3);
    EXPECT_EQ(row(2), "1");
    EXPECT_FALSE(f.gesture().setting);
}

TEST_F(Form1Mouse, AMiddleDragLaunchesLikeALeftOne)
{
    press(Qt::MiddleButton, {10, 20});
    release(Qt::MiddleButton, {30, 20});

    EXPECT_EQ(f.getm(3), 1);
    EXPECT_EQ(f.getmx(3), 150);
    EXPECT_DOUBLE_EQ(f.getvx(3), 3);
}

TEST_F(Form1Mouse, ARightClickOpensThePanelAndLaunchesNothing)
{
    press(Qt::RightButton, {100, 100});
    EXPECT_TRUE(f.panel().isVisible());
    EXPECT_TRUE(f.panel().isEnabled());
    release(Qt::RightButton, {100, 100});

    EXPECT_EQ(f.getm(3), 0);
    EXPECT_FALSE(f.gesture().setting);
}

TEST_F(Form1Mouse, ARightPressDuringADragOpensThePanelAndItsReleaseLaunches)
{
    press(Qt::LeftButton, {100, 100});
    press(Qt::RightButton, {120, 100});
    EXPECT_TRUE(f.panel().isVisible());
    EXPECT_TRUE(f.gesture().setting);

    // This release ends the launch: 40 px from the start is 600 twips, giving 6, and 10 px is 150,
    // giving 1.5. The start stays at 100 px, not at the right press's 120.
    release(Qt::RightButton, {140, 110});
    release(Qt::LeftButton, {300, 300});

    EXPECT_EQ(f.getm(3), 1);
    EXPECT_EQ(f.getmx(3), 1500);
    EXPECT_DOUBLE_EQ(f.getvx(3), 6);
    EXPECT_DOUBLE_EQ(f.getvy(3), 1.5);
    EXPECT_EQ(f.getm(4), 0) << "the launching button's release finds launch mode off";
}

TEST_F(Form1Mouse, WithAllFiftySlotsTakenADragCreatesNothing)
{
    for (int k = 3; k <= sim::kLastSlot; ++k) {
        f.Form_MouseDown(Qt::LeftButton, {}, 100.0 * k, 100);
        f.Form_MouseUp(Qt::LeftButton, {}, 100.0 * k, 100);
    }
    ASSERT_EQ(f.getm(sim::kLastSlot), 1);
    double lastX = f.getmx(sim::kLastSlot);

    press(Qt::LeftButton, {10, 10});
    release(Qt::LeftButton, {40, 10});

    for (int k = 3; k <= sim::kLastSlot; ++k)
        EXPECT_EQ(row(k - 1), "1");
    // A launch that overwrote a body would also leave mass 1 in its row, so the last slot's
    // position is compared too.
    EXPECT_EQ(f.getmx(sim::kLastSlot), lastX);
    EXPECT_FALSE(f.gesture().setting);
}

TEST_F(Form1Mouse, TheBandFollowsTheMouseAtTheTickAndTheReleaseErasesItPixelForPixel)
{
    f.Timer1_Timer();
    QImage before = f.drawing();

    press(Qt::LeftButton, {50, 400});
    move({200, 350});
    f.Timer1_Timer();
    move({220, 330});
    f.Timer1_Timer();
    QImage withBand = f.drawing();
    // The release comes 10 px beyond the last drawn end at 220, 330, so the erase has to follow
    // the band as drawn, not the release position.
    release(Qt::LeftButton, {230, 320});
    QImage after = f.drawing();

    int bandPixels = 0;
    for (int y = 0; y < withBand.height(); ++y) {
        for (int x = 0; x < withBand.width(); ++x) {
            bool band = withBand.pixel(x, y) == qRgb(255, 255, 255) &&
                        before.pixel(x, y) != qRgb(255, 255, 255);
            if (!band)
                continue;
            ++bandPixels;
            ASSERT_EQ(after.pixel(x, y), qRgb(0, 0, 0)) << "band pixel left at " << x << "," << y;
        }
    }
    EXPECT_GT(bandPixels, 150);
    EXPECT_EQ(withBand.pixel(220, 330), qRgb(255, 255, 255));
    EXPECT_EQ(withBand.pixel(50, 400), qRgb(255, 255, 255));
}

TEST_F(Form1Mouse, MovingWithoutAButtonDrawsNothing)
{
    f.Timer1_Timer();
    QImage before = f.drawing();
    move({100, 100});
    move({300, 200});

    EXPECT_EQ(f.gesture().msx, 4500);
    EXPECT_EQ(f.gesture().msy, 3000);
    EXPECT_EQ(f.drawing(), before);
}

TEST_F(Form1Mouse, SideButtonsNeitherLaunchNorEndALaunch)
{
    for (Qt::MouseButton side : {Qt::BackButton, Qt::ForwardButton}) {
        press(side, {100, 100});
        release(side, {150, 100});
        EXPECT_FALSE(f.gesture().setting);
    }
    EXPECT_EQ(f.getm(3), 0);

    press(Qt::LeftButton, {100, 100});
    press(Qt::BackButton, {120, 100});
    // The side button leaves the drag alone: the start stays at 1500 twips instead of moving to
    // 120 px, which is 1800. The left release 100 px away then gives 1500 / 100 = 15.
    release(Qt::BackButton, {140, 100});
    EXPECT_TRUE(f.gesture().setting);
    EXPECT_EQ(f.gesture().setx, 1500);
    EXPECT_EQ(f.getm(3), 0);

    release(Qt::LeftButton, {200, 100});
    EXPECT_EQ(f.getm(3), 1);
    EXPECT_DOUBLE_EQ(f.getvx(3), 15);
}

TEST_F(Form1Mouse, ARightClickAloneStillErasesTheLastBandAndRelists)
{
    press(Qt::LeftButton, {50, 400});
    move({200, 350});
    f.Timer1_Timer();
    release(Qt::LeftButton, {200, 350});
    QImage before = f.drawing();
    // Whatever lies on the last band's path, the next release draws it black.
    f.line(3000, 5250, 750, 6000, sim::kWhite);
    QImage crossed = f.drawing();

    press(Qt::RightButton, {300, 100});
    // Written after the press, because opening the panel relists too. The release alone must then
    // turn row 40, the empty slot 41, back to 0.
    f.panel().controls().List1->item(40)->setText("marker");
    release(Qt::RightButton, {300, 100});

    EXPECT_EQ(row(40), "0");
    QList<QPoint> path = pixelsOf(crossed, qRgb(255, 255, 255));
    path.removeIf([&](QPoint p) { return before.pixel(p) == qRgb(255, 255, 255); });
    ASSERT_GT(path.size(), 100);
    for (QPoint p : path)
        ASSERT_EQ(f.drawing().pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

TEST(Form1Band, ASecondPressDuringADragLeavesNoBandBehind)
{
    const std::pair<Qt::MouseButton, Qt::MouseButton> orders[] = {
        {Qt::LeftButton, Qt::MiddleButton}, {Qt::MiddleButton, Qt::LeftButton}};
    for (auto [first, second] : orders) {
        SCOPED_TRACE(first == Qt::LeftButton ? "left, then middle" : "middle, then left");
        Form1 f{TimerMode::Manual};
        f.Timer1_Timer();
        QList<QPoint> whiteBefore = pixelsOf(f.drawing(), qRgb(255, 255, 255));

        f.Form_MouseDown(first, {}, 750, 750);
        f.Form_MouseMove(first, {}, 3000, 900);
        f.Timer1_Timer();
        // Moves the drag start while the band from 750, 750 is still on the picture; that band has
        // to be erased from its old start.
        f.Form_MouseDown(second, {}, 1500, 4500);
        f.Form_MouseUp(first, {}, 1500, 4500);
        f.Form_MouseUp(second, {}, 1500, 4500);
        // Read before the next tick, which would move the body. The first release launched it at
        // rest; the second found launch mode off.
        EXPECT_EQ(f.getmx(3), 1500) << "the second press is the drag start";
        f.Timer1_Timer();

        EXPECT_EQ(pixelsOf(f.drawing(), qRgb(255, 255, 255)), whiteBefore);
    }
}

// The band is drawn before the bodies, so a body under it stays visible.
TEST(Form1Band, ABodyOnTheBandIsDrawnOverIt)
{
    Form1 f{TimerMode::Manual};
    f.Form_MouseDown(Qt::LeftButton, {}, 1500, 1500);
    f.Form_MouseUp(Qt::LeftButton, {}, 1500, 1500);
    f.Timer1_Timer();

    f.Form_MouseDown(Qt::LeftButton, {}, 750, 1500);
    // The band runs along pixel row 100 from column 50 to 150, through the body at column 100.
    f.Form_MouseMove(Qt::LeftButton, {}, 2250, 1500);
    f.Timer1_Timer();

    EXPECT_EQ(f.drawing().pixel(100, 100), toQRgb(sim::massColour(1)));
    EXPECT_EQ(f.drawing().pixel(120, 100), qRgb(255, 255, 255)) << "the band is there";
}

}  // namespace
