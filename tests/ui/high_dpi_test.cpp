#include <functional>
#include <sstream>
#include <string>

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "form2_probe.h"

#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"
#include "sim/mass_colour.h"
#include "winsys/picture_box.h"

// These run at scale factor 2: one logical pixel is a 2 x 2 block of device
// pixels, and a twip is still a fifteenth of a logical pixel.
namespace {

constexpr int kScale = 2;

QRgb rgb(sim::Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

// Lit device pixels of the area that do not sit in an aligned 2 x 2 block of
// their own colour, described for a failure message; empty when all do.
std::string brokenBlocks(const QImage& image, QRect area, const std::function<bool(QRgb)>& lit)
{
    std::ostringstream out;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            QRgb colour = image.pixel(x, y);
            if (!lit(colour))
                continue;
            int bx = x & ~1;
            int by = y & ~1;
            for (QPoint p :
                 {QPoint(bx, by), QPoint(bx + 1, by), QPoint(bx, by + 1), QPoint(bx + 1, by + 1)}) {
                if (image.pixel(p) != colour) {
                    out << "(" << x << "," << y << ") ";
                    break;
                }
            }
        }
    }
    return out.str();
}

int countLit(const QImage& image, QRect area, const std::function<bool(QRgb)>& lit)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += lit(image.pixel(x, y)) ? 1 : 0;
    return n;
}

bool notBlack(QRgb c)
{
    return (c & 0xffffff) != 0;
}

bool white(QRgb c)
{
    return c == qRgb(255, 255, 255);
}

QRect deviceRect(QRect logical)
{
    return QRect(logical.topLeft() * kScale, logical.size() * kScale);
}

class HighDpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // The block of device pixels on which a body in the main window lies.
    QRgb bodyBlockColour(const QImage& image, int k, int dx, int dy)
    {
        int x = static_cast<int>(main.getmx(k) / 15);
        int y = static_cast<int>(main.getmy(k) / 15);
        return image.pixel(kScale * x + dx, kScale * y + dy);
    }

    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
};

TEST_F(HighDpi, TheMainWindowIsTwiceItsSizeAndEveryLitPointAnAlignedBlock)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 1500, 1500);
    main.Form_MouseMove(Qt::LeftButton, {}, 3000, 2250);
    main.Timer1_Timer();  // the start-up pair and the rubber band
    QPixmap shot = main.grab();
    ASSERT_EQ(shot.devicePixelRatio(), kScale);
    ASSERT_EQ(shot.size(), QSize(507, 488) * kScale);
    QImage image = shot.toImage();

    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(bodyBlockColour(image, k, d % 2, d / 2), rgb(sim::massColour(main.getm(k))));
    }
    EXPECT_EQ(brokenBlocks(image, image.rect(), notBlack), "");
    EXPECT_EQ(image.pixel(kScale * 100, kScale * 100), qRgb(255, 255, 255)) << "the band's end";
}

TEST_F(HighDpi, TheMinimapAndTheDialDrawInAlignedBlocks)
{
    main.setmenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    main.Timer1_Timer();
    panel.controls().List1->item(1)->setSelected(true);  // the light body: green, its needle drawn
    panel.Timer1_Timer();

    QImage minimap = panel.controls().Picture1->grab().toImage();
    QRect drawingArea = deviceRect(panel.controls().Picture1->contentsRect());
    EXPECT_EQ(brokenBlocks(minimap, drawingArea, notBlack), "");
    EXPECT_EQ(countLit(minimap, drawingArea, notBlack), 2 * kScale * kScale) << "two bodies";

    QImage dial = panel.controls().Picture2->grab().toImage();
    EXPECT_EQ(brokenBlocks(dial, dial.rect(), white), "");
    EXPECT_GT(countLit(dial, dial.rect(), white), 10 * kScale * kScale) << "the needle";
    EXPECT_EQ(panel.grab().size(), QSize(270, 293) * kScale);
}

// Through the window, as the window system delivers a press: Qt maps the
// device position back to logical pixels, so the twips are those at scale 1.
TEST_F(HighDpi, MousePositionsGiveTheSameTwipsAsAtScaleOne)
{
    QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(main.windowHandle(), QPoint(150, 180));
    QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, QPoint(150, 180));

    EXPECT_EQ(main.getm(3), 1);
    EXPECT_EQ(main.getmx(3), 1500);
    EXPECT_EQ(main.getmy(3), 3000);
    EXPECT_DOUBLE_EQ(main.getvx(3), 7.5);
    EXPECT_DOUBLE_EQ(main.getvy(3), -3);

    main.setmenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseMove(panel.windowHandle(), panel.controls().Picture2->pos() + QPoint(10, 20));
    EXPECT_EQ(Form2Probe::dialMouse(panel).x(), 150);
    EXPECT_EQ(Form2Probe::dialMouse(panel).y(), 300);
}

// The screen here is 400 x 400 logical pixels: the main window cannot fit,
// so it keeps its frame's top left corner on the screen; the panel fits and
// stays at its place.
TEST_F(HighDpi, AWindowTooLargeForTheScreenKeepsItsTopLeftOnIt)
{
    QRect available = main.screen()->availableGeometry();
    ASSERT_LT(available.width(), 513) << "needs a screen narrower than the main window";
    ASSERT_GE(available.height(), 324) << "needs a screen tall enough for the panel";

    EXPECT_EQ(main.geometry().topLeft(), available.topLeft() + QPoint(3, 28));
    EXPECT_EQ(main.size(), QSize(507, 488));
    EXPECT_EQ(panel.geometry(), QRect(4, 65, 270, 293));
}

}  // namespace
