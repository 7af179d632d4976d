#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "mainwin/form1.h"
#include "panel/form2.h"

namespace {

constexpr int kFrameWaitMs = 1000;

// What the window system holds for a shown window: after partial repaints,
// the pixels last painted there, not a fresh rendering.
QImage onScreen(QWidget& w)
{
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage freshlyRendered(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Repaints may wait for the screen's next frame, so this polls, with a bound.
void expectScreenShowsEverything(QWidget& w, const char* after)
{
    QImage fresh = freshlyRendered(w);
    bool same = QTest::qWaitFor([&] { return onScreen(w) == fresh; }, kFrameWaitMs);
    EXPECT_TRUE(same) << "stale pixels after " << after;
}

// Ticks, a drag with its band, a launch and a recentring each repaint only
// what they drew; what the window shows must still be the whole drawing.
TEST(PartialRepaint, TheMainWindowShowsAllItDrewAfterEachKindOfDrawing)
{
    Form1 f(TimerMode::Manual);
    f.show();
    QCoreApplication::processEvents();
    for (int tick = 0; tick < 30; ++tick) {
        f.Timer1_Timer();
        QCoreApplication::processEvents();
    }
    expectScreenShowsEverything(f, "ticks");

    f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, 600, 700);
    for (double x : {2400.0, 6900.0, 1500.0}) {
        f.Form_MouseMove(Qt::LeftButton, Qt::NoModifier, x, 5200);
        f.Timer1_Timer();
        QCoreApplication::processEvents();
    }
    expectScreenShowsEverything(f, "a drag");

    f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, 1500, 5200);
    f.Timer1_Timer();
    expectScreenShowsEverything(f, "a launch");

    f.gravity_center();
    expectScreenShowsEverything(f, "recentring");

    // As the panel erases a deleted body: shown by the next tick.
    f.canvas().point(1500, 1500, sim::kWhite);
    f.Timer1_Timer();
    expectScreenShowsEverything(f, "drawing by another window");
}

// Counts the paints a widget gets, the pixels they repaint and the pixels
// of the rectangles bounding each.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
    int paints = 0;
    long long pixels = 0;
    long long boundingPixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            for (const QRect& r : region)
                pixels += static_cast<long long>(r.width()) * r.height();
            QRect bounds = region.boundingRect();
            boundingPixels += static_cast<long long>(bounds.width()) * bounds.height();
        }
        return false;
    }
};

// A drag's band and the bodies go to the screen together: the mouse moves
// between ticks repaint nothing, and each tick is one repaint, band and
// bodies in it, of the tiles they touch rather than of the box around them.
TEST(PartialRepaint, WithADragHeldEachTickIsOneRepaintAndAMouseMoveNone)
{
    Form1 f(TimerMode::Manual);
    f.show();
    QCoreApplication::processEvents();
    f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, f.getmx(1), f.getmy(1));
    QCoreApplication::processEvents();
    PaintCounter counter(f);
    constexpr int kTicks = 20;
    for (int tick = 0; tick < kTicks; ++tick) {
        for (int move = 0; move < 3; ++move) {
            QPointF at(100 + 10 * tick, 50 + 20 * move);
            QMouseEvent moved(QEvent::MouseMove, at, f.mapToGlobal(at), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&f, &moved);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(counter.paints, tick) << "a mouse move repainted";
        f.Timer1_Timer();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, kTicks);
    EXPECT_LT(counter.pixels * 3, counter.boundingPixels);
    expectScreenShowsEverything(f, "a drag held");
}

// The window's showing paints it whole, so the first tick after it repaints
// only the tiles the tick drew, not the whole window once more.
TEST(PartialRepaint, TheFirstTickAfterTheWindowShowsRepaintsOnlyWhatItDrew)
{
    Form1 f(TimerMode::Manual);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    PaintCounter counter(f);
    f.Timer1_Timer();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    // Two bodies erased and drawn again: at most four tiles of 8 x 8.
    EXPECT_LE(counter.pixels, 4 * 64);
    expectScreenShowsEverything(f, "the first tick");
}

TEST(PartialRepaint, ThePanelShowsAllItsPictureBoxesDrewAfterEachRefresh)
{
    Form1 f(TimerMode::Manual);
    Form2& panel = f.panel();
    panel.open();
    panel.controls().List1->setCurrentRow(1);
    QCoreApplication::processEvents();
    for (int tick = 0; tick < 3; ++tick) {
        for (int k = 0; k < 40; ++k)
            f.Timer1_Timer();
        panel.Timer1_Timer();
        expectScreenShowsEverything(panel, "a refresh");
    }
}

}  // namespace
