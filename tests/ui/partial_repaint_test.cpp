#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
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
