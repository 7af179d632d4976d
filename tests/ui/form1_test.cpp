/*
 * Drives the main window through its event handlers and compares its table, its picture and the
 * panel's list with what they should hold. Except in the two tests with live timers, nothing moves
 * until the test calls Timer1_Timer or Timer2_Timer itself, so results depend on the number of
 * calls and not on the clock. A press and release put a body into the table, a tick moves, merges
 * and draws the bodies, and the list is read back from the panel even while that is hidden.
 * Positions are in twips, 15 to a pixel, with y pointing down.
 */
#include "mainwin/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "form2_probe.h"

#include "mainwin/application_icon.h"
#include "panel/form2.h"
#include "sim/mass_colour.h"

namespace {

// The cast cuts off the fraction: x = 3847.5 twips gives 256.5 and so pixel column 256.
QColor pixelAtTwips(const Form1& f, double x, double y)
{
    return f.drawing().pixelColor(static_cast<int>(x / 15), static_cast<int>(y / 15));
}

QColor toQColor(sim::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Row r shows slot r + 1, since slots count from 1 and list rows from 0.
QStringList rows(Form1& f)
{
    QStringList texts;
    for (int r = 0; r < f.panel().controls().List1->count(); ++r)
        texts << f.panel().controls().List1->item(r)->text();
    return texts;
}

QStringList startRows()
{
    QStringList expected{"100", "1"};
    for (int k = 3; k <= sim::kLastSlot; ++k)
        expected << "0";
    return expected;
}

// A release at the press point makes a drag of no length, so the body starts without speed. On a
// fresh window the first call fills slot 3 and the second slot 4.
void launchAtRest(Form1& f, double x, double y)
{
    f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
    f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, x, y);
}

TEST(Form1, LoadBuildsTheStartSceneAndListsItWithTheHiddenPanel)
{
    Form1 f(TimerMode::Manual);

    EXPECT_EQ(f.windowTitle(), "Veltrisa");
    EXPECT_EQ(f.G, 100);
    EXPECT_EQ(rows(f), startRows());
    EXPECT_EQ(f.panel().selectedSlot(), 0);
    EXPECT_FALSE(f.panel().isVisible());
    // The bodies are placed by the outer size, 7695 by 7785 twips, not by the client area, which
    // is only 507 * 15 = 7605 twips wide.
    EXPECT_EQ(f.getmx(1), 7695 / 2.0);
    EXPECT_EQ(f.getmy(1), 7785 / 2.0);
    EXPECT_EQ(f.getmy(2), 7785 / 4.0);
    EXPECT_LT(f.getvx(2), 0);
    // Slot 0 is checked too: selectedSlot() gives 0 for no selection, so no body may sit there.
    for (int k = 0; k <= sim::kLastSlot; ++k) {
        if (k != 1 && k != 2) {
            EXPECT_EQ(f.getm(k), 0) << "slot " << k;
        }
        if (k != 2) {
            EXPECT_EQ(f.getvx(k), 0) << "slot " << k;
        }
        EXPECT_EQ(f.getvy(k), 0) << "slot " << k;
    }
    EXPECT_EQ(f.getmx(0), 0);
    EXPECT_FALSE(f.gesture().setting);
}

TEST(Form1, FixedClientAreaAndOuterSizeDecidedAtCreation)
{
    Form1 f(TimerMode::Manual);

    EXPECT_EQ(f.size(), QSize(507, 488));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // In pixels this is 513 by 519, which leaves 6 across and 31 down for the frame around the
    // client area.
    EXPECT_EQ(f.outerSize().width, 7695);
    EXPECT_EQ(f.outerSize().height, 7785);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
}

// The windows are made without the icon, which would put the first bodies
// off; the first tick's frame brings it, to the main window and the panel.
TEST(Form1, TheFirstTickBringsTheIcon)
{
    // The application's icon outlives a single test, and a window without an icon of its own
    // reports that one, so it is cleared before the window is made.
    QApplication::setWindowIcon(QIcon());
    Form1 f(TimerMode::Manual);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(f.windowIcon().isNull());

    f.Timer1_Timer();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f.windowIcon().availableSizes(), applicationIcon().availableSizes());
    EXPECT_FALSE(f.panel().windowIcon().isNull());
}

TEST(Form1, TicksDrawBodiesInTheirColoursAndEraseWhereTheyWere)
{
    Form1 f(TimerMode::Manual);
    double startX = f.getmx(2);
    double startY = f.getmy(2);

    f.Timer1_Timer();
    EXPECT_EQ(pixelAtTwips(f, f.getmx(1), f.getmy(1)), QColor(Qt::white));
    EXPECT_EQ(pixelAtTwips(f, f.getmx(2), f.getmy(2)), toQColor(sim::massColour(1)));

    // The light body has to leave its first pixel, or it would still cover the spot expected to be
    // black.
    for (int tick = 0; tick < 20; ++tick)
        f.Timer1_Timer();
    EXPECT_EQ(pixelAtTwips(f, startX, startY), QColor(Qt::black));
    EXPECT_EQ(pixelAtTwips(f, f.getmx(2), f.getmy(2)), toQColor(sim::massColour(1)));
    EXPECT_EQ(f.drawing().pixelColor(0, 0), QColor(Qt::black));
}

TEST(Form1, TheLightBodyTurnsAnticlockwiseOnTheScreen)
{
    Form1 f(TimerMode::Manual);
    double dx0 = f.getmx(2) - f.getmx(1);
    double dy0 = f.getmy(2) - f.getmy(1);
    // The sign of the cross product tells the direction only for less than half a turn, so the
    // number of ticks must stay below that.
    for (int tick = 0; tick < 300; ++tick)
        f.Timer1_Timer();
    double dx1 = f.getmx(2) - f.getmx(1);
    double dy1 = f.getmy(2) - f.getmy(1);

    // With y pointing down, an anticlockwise turn on the screen has a
    // negative cross product; at the top of the orbit it heads left.
    EXPECT_LT(dx0 * dy1 - dy0 * dx1, 0);
    EXPECT_LT(dx1, 0);
    EXPECT_EQ(f.getm(2), 1);
}

TEST(Form1, AMergeRewritesTheListWithinTheTickWhileThePanelIsHidden)
{
    Form1 f(TimerMode::Manual);
    launchAtRest(f, 1000, 1000);
    // The bodies are 5 twips apart, a third of a pixel, and merge in one tick: slot 3 keeps the
    // sum 1 + 1 = 2 and slot 4 is emptied.
    launchAtRest(f, 1005, 1000);
    ASSERT_EQ(f.panel().controls().List1->item(2)->text(), "1");
    ASSERT_EQ(f.panel().controls().List1->item(3)->text(), "1");

    f.Timer1_Timer();

    EXPECT_FALSE(f.panel().isVisible());
    EXPECT_EQ(f.panel().controls().List1->item(2)->text(), "2");
    EXPECT_EQ(f.panel().controls().List1->item(3)->text(), "0");
}

TEST(Form1, ARelistKeepsTheSelectionAndRunsNoSelectionHandler)
{
    Form1 f(TimerMode::Manual);
    QListWidget* list = f.panel().controls().List1;
    list->item(7)->setSelected(true);
    // Counting starts after the row is selected, so that only signals caused by the relist would
    // show.
    int selectionSignals = 0;
    QObject::connect(list, &QListWidget::itemSelectionChanged, [&] { ++selectionSignals; });

    launchAtRest(f, 1000, 1000);

    EXPECT_EQ(f.panel().selectedSlot(), 8);
    EXPECT_EQ(selectionSignals, 0);
}

TEST(Form1, ARelistKeepsTheSelectionOnASlotThatHasJustEmptied)
{
    Form1 f(TimerMode::Manual);
    // The start scene holds slots 1 and 2, so these five launches fill 3 to 7 and the next body
    // lands in slot 8, which is row 7.
    for (int k = 3; k <= 7; ++k)
        launchAtRest(f, 500.0 * k, 1000);
    // Slot 8 starts at the right edge and leaves the window in the first tick.
    f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, 7690, 1000);
    f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, 8690, 1000);
    QListWidget* list = f.panel().controls().List1;
    list->item(7)->setSelected(true);
    ASSERT_EQ(list->item(7)->text(), "1");
    int selectionSignals = 0;
    QObject::connect(list, &QListWidget::itemSelectionChanged, [&] { ++selectionSignals; });

    f.Timer1_Timer();

    EXPECT_EQ(f.getm(8), 0);
    EXPECT_EQ(list->item(7)->text(), "0");
    EXPECT_EQ(f.panel().selectedSlot(), 8);
    EXPECT_EQ(selectionSignals, 0);
}

TEST(Form1, ClosingTheMainWindowEndsTheProgramWithThePanelOpen)
{
    Form1 f(TimerMode::Live);
    f.show();
    f.setmenu();
    ASSERT_TRUE(f.panel().isVisible());

    // The close must come from inside the event loop, as there is nothing to quit before exec()
    // runs. Should the close not end the loop, the second timer does so with code 99, and the test
    // fails instead of hanging.
    QTimer::singleShot(0, &f, [&f] { f.close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    int code = QCoreApplication::exec();

    EXPECT_EQ(code, 0);
    EXPECT_FALSE(f.panel().isVisible());
    EXPECT_FALSE(f.Timer1().isRunning());
    EXPECT_FALSE(f.Timer2().isRunning());
    EXPECT_FALSE(Form2Probe::refreshTimer(f.panel()).isRunning());
}

TEST(Form1, TheLiveTimerTicksOnItsOwn)
{
    Form1 f(TimerMode::Live);
    f.show();
    double x = f.getmx(2);

    // The wait runs the event loop, without which the timer could not fire; the light body starts
    // leftwards, so its x falls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.getmx(2) < x - 5; }, 5000));
    EXPECT_EQ(f.Timer1().interval(), 10);
}

}  // namespace

namespace {

TEST(Form1Recentring, EveryTickSwitchesTheRecentringTimerToFollowTheCheckBox)
{
    Form1 f(TimerMode::Manual);
    EXPECT_TRUE(f.Timer2().isEnabled()) << "enabled at creation";
    f.Timer1_Timer();
    EXPECT_FALSE(f.Timer2().isEnabled()) << "the first tick finds the box unticked";

    f.panel().controls().Check1->setChecked(true);
    // Ticking the box alone changes nothing yet; the timer is switched by the next tick.
    EXPECT_FALSE(f.Timer2().isEnabled());
    f.Timer1_Timer();
    EXPECT_TRUE(f.Timer2().isEnabled());

    f.panel().controls().Check1->setChecked(false);
    f.Timer1_Timer();
    EXPECT_FALSE(f.Timer2().isEnabled());
}

TEST(Form1Recentring, TheRecentringTimerPutsTheCentreOfGravityAtTheWindowCentreAtRest)
{
    Form1 f(TimerMode::Manual);
    f.Form_MouseDown(Qt::LeftButton, {}, 1000, 1000);
    f.Form_MouseUp(Qt::LeftButton, {}, 1300, 1100);
    for (int tick = 0; tick < 10; ++tick)
        f.Timer1_Timer();

    f.Timer2_Timer();

    double mass = 0, x = 0, y = 0, px = 0, py = 0;
    // Empty slots have mass 0 and add nothing to the sums, so they need no test of their own.
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        double m = static_cast<double>(f.getm(k));
        mass += m;
        x += m * f.getmx(k);
        y += m * f.getmy(k);
        px += m * f.getvx(k);
        py += m * f.getvy(k);
    }
    EXPECT_NEAR(x / mass, 7695 / 2.0, 1e-9);
    EXPECT_NEAR(y / mass, 7785 / 2.0, 1e-9);
    EXPECT_NEAR(px, 0, 1e-9);
    EXPECT_NEAR(py, 0, 1e-9);
    // No tick runs after the recentring, so the body can be at its new place in the picture only
    // if the recentring redraws it.
    QColor drawn = f.drawing().pixelColor(static_cast<int>(f.getmx(3) / 15),
                                          static_cast<int>(f.getmy(3) / 15));
    EXPECT_EQ(drawn, QColor(255, 3, 3));
}

}  // namespace
