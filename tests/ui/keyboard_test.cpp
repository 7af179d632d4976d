#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "form2_probe.h"

#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"
#include "winsys/picture_box.h"

namespace {

struct MenuRequest {
    const char* name;
    std::function<void(Form1&)> send;
    bool opens;
};

void sendContextMenuRequest(Form1& f, QContextMenuEvent::Reason reason)
{
    QPoint at(480, 460);
    QContextMenuEvent event(reason, at, f.mapToGlobal(at));
    QCoreApplication::sendEvent(&f, &event);
}

class MainWindowMenuKey : public ::testing::TestWithParam<MenuRequest> {};

// The Menu key reaches the window as a keyboard context-menu request. A
// right press opens the panel itself and is followed by a mouse request,
// which must not open it a second time.
TEST_P(MainWindowMenuKey, OpensThePanelForTheKeyboardOnly)
{
    Form1 f(TimerMode::Manual);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    GetParam().send(f);

    EXPECT_EQ(f.panel().isVisible(), GetParam().opens);
    EXPECT_TRUE(f.panel().isEnabled());
    EXPECT_EQ(f.getm(3), 0) << "a key launches nothing";
    EXPECT_FALSE(f.gesture().setting);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MainWindowMenuKey,
    ::testing::Values(
        MenuRequest{"MenuKey",
                    [](Form1& f) { sendContextMenuRequest(f, QContextMenuEvent::Keyboard); }, true},
        MenuRequest{"ShiftF10",
                    [](Form1& f) { QTest::keyClick(&f, Qt::Key_F10, Qt::ShiftModifier); }, true},
        MenuRequest{"MouseRequest",
                    [](Form1& f) { sendContextMenuRequest(f, QContextMenuEvent::Mouse); }, false},
        MenuRequest{"F10Alone", [](Form1& f) { QTest::keyClick(&f, Qt::Key_F10); }, false}),
    [](const ::testing::TestParamInfo<MenuRequest>& info) { return std::string(info.param.name); });

// A panel already open behind the main window comes to the front with the
// keyboard's focus, or a keyboard user could not reach it.
TEST(MainWindowMenuKeyAgain, BringsTheOpenPanelForwardWithTheFocus)
{
    Form1 f(TimerMode::Manual);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    sendContextMenuRequest(f, QContextMenuEvent::Keyboard);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));

    sendContextMenuRequest(f, QContextMenuEvent::Keyboard);

    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.panel(); }));
}

class PanelKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setmenu();
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    }

    void select(int slot)
    {
        panel.controls().List1->item(slot - 1)->setSelected(true);
        panel.Timer1_Timer();
    }

    // The key goes where the keyboard focus is, as a user's key would.
    void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        w->setFocus();
        ASSERT_EQ(panel.focusWidget(), w);
        QTest::keyClick(panel.focusWidget(), key, modifiers);
    }

    std::string nameOf(const QWidget* w)
    {
        const std::vector<std::pair<const QWidget*, std::string>> names{
            {panel.controls().List1, "List1"},
            {panel.controls().Command6, "Command6"},
            {panel.controls().Command2, "Command2"},
            {panel.controls().Command3, "Command3"},
            {panel.controls().Command5, "Command5"},
            {panel.controls().Check1, "Check1"},
            {panel.controls().Text1, "Text1"},
            {panel.controls().Picture2, "Picture2"},
            {panel.controls().Command4[0], "Command4(0)"},
            {panel.controls().Command4[1], "Command4(1)"},
            {panel.controls().Command4[2], "Command4(2)"},
            {panel.controls().Command1, "Command1"}};
        for (const auto& [widget, name] : names) {
            if (widget == w)
                return name;
        }
        return "another widget";
    }

    // A click with the mouse at a point of the dial, in twips.
    QPointF velocityOfAClickAt(double x, double y)
    {
        panel.Picture2_MouseMove(0, 0, x, y);
        panel.Picture2_Click();
        return {main.getvx(3), main.getvy(3)};
    }

    QRgb dialPixel(int x, int y) { return panel.controls().Picture2->drawing().pixel(x, y); }

    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
};

TEST_F(PanelKeys, TabWalksTheControlsInTheOrderOfTheLayout)
{
    // Every control enabled, so that the whole chain shows.
    panel.controls().Check1->click();
    panel.controls().Command4[0]->setEnabled(true);
    panel.controls().List1->setFocus();

    std::vector<std::string> walked;
    for (int n = 0; n < 12; ++n) {
        QTest::keyClick(panel.focusWidget(), Qt::Key_Tab);
        walked.push_back(nameOf(panel.focusWidget()));
    }

    std::vector<std::string> expected{"Command6",    "Command2",    "Command3", "Command5",
                                      "Picture2",    "Check1",      "Text1",    "Command4(0)",
                                      "Command4(1)", "Command4(2)", "Command1", "List1"};
    EXPECT_EQ(walked, expected);
}

TEST_F(PanelKeys, EnterClicksTheFocusedButtonAndTicksTheFocusedBox)
{
    select(1);
    press(panel.controls().Command2, Qt::Key_Return);
    EXPECT_EQ(main.getm(1), 101);
    press(panel.controls().Command2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(main.getm(1), 102);
    press(panel.controls().Command2, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(main.getm(1), 102) << "Ctrl+Return is no click";

    press(panel.controls().Check1, Qt::Key_Return);
    EXPECT_TRUE(panel.controls().Check1->isChecked());
    EXPECT_TRUE(panel.controls().Text1->isEnabled());

    press(panel.controls().Command1, Qt::Key_Return);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(PanelKeys, ArrowsAimTheDialAndSpaceSetsTheVelocityAClickThereWould)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 3000, 3000);
    main.Form_MouseUp(Qt::LeftButton, {}, 3000, 3000);
    select(3);
    // The aim starts at the dial centre (787.5, 787.5); Shift moves 10 pixels.
    QPointF expected = velocityOfAClickAt(787.5 + 3 * 150 + 15, 787.5 - 2 * 15);
    ASSERT_NE(expected.x(), 0);
    velocityOfAClickAt(787.5, 787.5);
    ASSERT_EQ(main.getvx(3), 0);

    for (int n = 0; n < 3; ++n)
        press(panel.controls().Picture2, Qt::Key_Right, Qt::ShiftModifier);
    press(panel.controls().Picture2, Qt::Key_Right);
    press(panel.controls().Picture2, Qt::Key_Up);
    press(panel.controls().Picture2, Qt::Key_Up);
    EXPECT_EQ(main.getvx(3), 0) << "aiming alone changes nothing";
    EXPECT_EQ(dialPixel(52 + 31, 52 - 2), qRgb(255, 255, 255)) << "the needle's end at the aim";
    EXPECT_EQ(dialPixel(52, 52), qRgb(255, 255, 255)) << "the needle's centre end";

    press(panel.controls().Picture2, Qt::Key_Space);
    EXPECT_DOUBLE_EQ(main.getvx(3), expected.x());
    EXPECT_DOUBLE_EQ(main.getvy(3), expected.y());
}

// The keyboard nudges the velocity in force: the aim starts at the needle's
// end, and while the dial has the focus the refresh leaves the aim shown.
TEST_F(PanelKeys, TheAimStartsAtTheVelocityAndOutlastsARefresh)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 3000, 3000);
    main.Form_MouseUp(Qt::LeftButton, {}, 3040, 3000);  // 0.4 twips per tick
    select(3);
    const QRgb white = qRgb(255, 255, 255);
    ASSERT_EQ(dialPixel(73, 52), white) << "the needle's end at 0.4";
    ASSERT_NE(dialPixel(74, 52), white);

    press(panel.controls().Picture2, Qt::Key_Right);
    EXPECT_EQ(dialPixel(74, 52), white) << "the aim one pixel further";
    panel.Timer1_Timer();
    EXPECT_EQ(dialPixel(74, 52), white) << "the refresh kept the aim";

    panel.controls().List1->setFocus();
    EXPECT_NE(dialPixel(74, 52), white) << "without the focus the needle shows the velocity";
    EXPECT_EQ(dialPixel(73, 52), white);

    press(panel.controls().Picture2, Qt::Key_Right);
    press(panel.controls().Picture2, Qt::Key_Space);
    EXPECT_NEAR(main.getvx(3), 0.4 + 2.0 * 15 / 1575, 1e-12);
    EXPECT_NEAR(main.getvy(3), 0, 1e-12);
}

// A mouse click gives the dial the focus too, but sets a velocity at once:
// the needle goes on showing the velocity, here shortened by a wider range.
TEST_F(PanelKeys, AfterAMouseClickTheNeedleShowsTheVelocityAsBefore)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 3000, 3000);
    main.Form_MouseUp(Qt::LeftButton, {}, 3000, 3000);
    select(3);
    QTest::mouseMove(panel.controls().Picture2, QPoint(82, 52));
    QTest::mouseClick(panel.controls().Picture2, Qt::LeftButton, {}, QPoint(82, 52));
    ASSERT_TRUE(panel.controls().Picture2->hasFocus());
    ASSERT_DOUBLE_EQ(main.getvx(3), 2 * (82 * 15 - 787.5) / 1575);

    panel.Command4_Click(1);
    panel.Timer1_Timer();
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_NE(dialPixel(82, 52), white) << "the clicked point is no aim";
    EXPECT_EQ(dialPixel(55, 52), white) << "the needle's end at the velocity, range 10";
}

// Nothing else would tell a user that the arrow keys now aim the dial.
TEST_F(PanelKeys, TheDialShowsWhenItHasTheFocus)
{
    auto cornerOfDial = [&] {
        QImage shot = panel.controls().Picture2->grab().toImage();
        return shot.pixelColor(shot.width() - 1, shot.height() - 1);
    };
    QColor highlight = panel.controls().Picture2->palette().color(QPalette::Highlight);

    panel.controls().Picture2->setFocus();
    EXPECT_EQ(cornerOfDial(), highlight);
    panel.controls().Command1->setFocus();
    EXPECT_NE(cornerOfDial(), highlight);
}

TEST_F(PanelKeys, TheAimStaysOnTheDialsPictureAndEnterAppliesIt)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 3000, 3000);
    main.Form_MouseUp(Qt::LeftButton, {}, 3000, 3000);
    select(3);
    panel.Command4_Click(1);
    for (int n = 0; n < 20; ++n) {
        press(panel.controls().Picture2, Qt::Key_Left, Qt::ShiftModifier);
        press(panel.controls().Picture2, Qt::Key_Down, Qt::ShiftModifier);
    }
    EXPECT_EQ(dialPixel(0, 112), qRgb(255, 255, 255)) << "the aim in the bottom left pixel";

    press(panel.controls().Picture2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(main.getvx(3), -10) << "the left edge is the rim's distance away";
    EXPECT_DOUBLE_EQ(main.getvy(3), 2 * 10 * (1680 - 787.5) / 1575);
    EXPECT_EQ(Form2Probe::dialMouse(panel), QPointF(0, 0)) << "the mouse's place is its own";
}

// Escape closes the panel as "閉じる" does, the interval typed included,
// wherever the focus is: the interval box, the dial and the list leave the
// key to the panel.
TEST_F(PanelKeys, EscapeClosesThePanelAsCloseDoesFromEveryControl)
{
    const Form2::Controls& c = panel.controls();
    c.Check1->click();
    QWidget* controls[] = {c.Text1, c.Picture2, c.List1, c.Command2};
    int interval = 500;
    for (QWidget* w : controls) {
        SCOPED_TRACE(nameOf(w));
        main.setmenu();
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
        c.Text1->setText(QString::number(interval));
        press(w, Qt::Key_Escape);
        EXPECT_FALSE(panel.isVisible());
        EXPECT_FALSE(panel.isEnabled());
        EXPECT_EQ(main.recentringInterval(), interval);
        interval += 100;
    }
}

// The row that has the focus is outlined dark outside and light inside, so
// that the outline shows on the selection's colour as on a plain row; it
// goes with the focus.
TEST_F(PanelKeys, TheRowWithTheFocusIsOutlinedOnTheSelection)
{
    MassList* list = panel.controls().List1;
    list->setCurrentRow(2);
    QRect row = list->visualItemRect(list->item(2));
    auto pixel = [&](QPoint at) { return list->viewport()->grab().toImage().pixelColor(at); };
    QColor dark = list->palette().color(QPalette::Text);
    QColor light = list->palette().color(QPalette::HighlightedText);

    list->setFocus();
    EXPECT_EQ(pixel(row.topLeft()), dark);
    EXPECT_EQ(pixel(row.topLeft() + QPoint(1, 1)), light);
    EXPECT_EQ(pixel(row.bottomRight() - QPoint(1, 1)), light);
    EXPECT_NE(pixel(row.center()), light) << "the selection shows inside the outline";

    panel.controls().Command1->setFocus();
    EXPECT_NE(pixel(row.topLeft() + QPoint(1, 1)), light);
}

}  // namespace
