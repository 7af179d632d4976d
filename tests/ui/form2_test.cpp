/*
 * Checks the settings panel as the main window creates it: its layout, its start state, and what
 * its controls do to the panel and to the main window. The Panel fixture builds a main window with
 * manual timers and leaves the panel hidden; OpenPanel also opens it with setmenu(), as clicks and
 * keys need a window on the screen. Values that no control shows are read through Form2Probe. The
 * typed interval has a longer path: it reaches the main window's Timer2 when the panel closes, and
 * setmenu() writes the interval in force back into the box.
 */
#include "panel/form2.h"
#include "panel/velocity_dial.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "form2_probe.h"

#include "mainwin/form1.h"
#include "winsys/caption_fit.h"
#include "winsys/picture_box.h"

namespace {

// The rectangle is x, y, width and height in pixels, relative to the control's parent. A null
// caption skips the comparison; it does not ask for an empty text.
struct ControlCase {
    const char* name;
    QRect pixels;
    const char* caption;  // UTF-8; nullptr for controls without one
    bool enabled;
};

// QAbstractButton covers the push buttons and the check box alike. A widget of another kind, such
// as the list, gives an empty string.
QString captionOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return {};
}

// The order of the members matters: panel is a reference taken from main, so main has to be
// declared, and thereby built, first. Each test gets a new pair, and no state carries over.
class Panel : public ::testing::Test {
protected:
    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();

    // An unknown name makes at() throw, which fails the test instead of handing back a null
    // widget. The Command4 buttons are an array, hence the index in their names.
    QWidget* control(const QString& name)
    {
        std::map<QString, QWidget*> byName{{"Picture1", panel.controls().Picture1},
                                           {"List1", panel.controls().List1},
                                           {"Label3", panel.controls().Label3},
                                           {"itix", panel.controls().itix},
                                           {"itiy", panel.controls().itiy},
                                           {"Label6", panel.controls().Label6},
                                           {"sokx", panel.controls().sokx},
                                           {"soky", panel.controls().soky},
                                           {"Command6", panel.controls().Command6},
                                           {"Command2", panel.controls().Command2},
                                           {"Command3", panel.controls().Command3},
                                           {"Picture2", panel.controls().Picture2},
                                           {"Command5", panel.controls().Command5},
                                           {"Check1", panel.controls().Check1},
                                           {"Label2", panel.controls().Label2},
                                           {"Text1", panel.controls().Text1},
                                           {"Label1", panel.controls().Label1},
                                           {"Command1", panel.controls().Command1},
                                           {"Command4(0)", panel.controls().Command4[0]},
                                           {"Command4(1)", panel.controls().Command4[1]},
                                           {"Command4(2)", panel.controls().Command4[2]},
                                           {"Label4", panel.controls().Label4}};
        return byName.at(name);
    }
};

TEST_F(Panel, EveryControlSitsAtItsPlaceWithItsCaptionAndEnabledState)
{
    // Two controls start disabled: Text1, because the check box is unticked, and Command4(0),
    // because its range of 1 is already in force.
    const ControlCase controls[] = {
        {"Picture1", {8, 8, 153, 145}, nullptr, true},
        {"List1", {208, 8, 57, 124}, nullptr, true},
        {"Label3", {168, 8, 65, 17}, "位置", true},
        {"itix", {168, 32, 65, 17}, "x:", true},
        {"itiy", {168, 56, 65, 17}, "y:", true},
        {"Label6", {168, 88, 65, 17}, "速度", true},
        {"sokx", {168, 112, 65, 17}, "x:", true},
        {"soky", {168, 136, 65, 17}, "y:", true},
        {"Command6", {208, 136, 57, 25}, "ソート", true},
        {"Command2", {152, 160, 57, 25}, "重くする", true},
        {"Command3", {208, 160, 57, 25}, "軽くする", true},
        {"Picture2", {8, 160, 113, 113}, nullptr, true},
        {"Command5", {152, 184, 113, 25}, "円軌道補正", true},
        {"Check1", {136, 216, 161, 20}, "重心を画面中央に", true},
        {"Label2", {120, 240, 57, 17}, "重心更新", true},
        {"Text1", {176, 240, 41, 18}, "1000", false},
        {"Label1", {224, 240, 46, 17}, "msec毎", true},
        {"Command1", {168, 264, 97, 25}, "閉じる", true},
        {"Command4(0)", {16, 272, 33, 17}, "1", false},
        {"Command4(1)", {48, 272, 33, 17}, "10", true},
        {"Command4(2)", {80, 272, 33, 17}, "100", true},
        {"Label4", {120, 272, 57, 17}, "RANGE", true},
    };
    for (const ControlCase& c : controls) {
        // Names the control in each failure, as the line number is the same for the whole table.
        SCOPED_TRACE(c.name);
        QWidget* w = control(c.name);
        EXPECT_EQ(w->geometry(), c.pixels);
        if (c.caption) {
            EXPECT_EQ(captionOf(w), QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(w->isEnabled(), c.enabled);
    }
}

TEST_F(Panel, AHiddenWindowWithoutTitleBarButtonsLeftOfTheMainWindow)
{
    EXPECT_EQ(panel.windowTitle(), QString::fromUtf8("Veltrisa設定"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.geometry(), QRect(4, 65, 270, 293));
    // QRect::right() is the last column inside, 4 + 270 - 1 = 273, so the main window must begin
    // at 273 or further right.
    EXPECT_LE(panel.geometry().right(), main.geometry().left());
    Qt::WindowFlags flags = panel.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_NE(panel.minimumSize(), panel.maximumSize()) << "the frame stays resizable";
}

// The interval box is made once the first bodies show; a screen reader
// walking the hidden panel meets it all the same a moment after the start,
// though nothing asked for the panel's controls.
TEST_F(Panel, TheIntervalBoxIsThereSoonAfterTheStartUnasked)
{
    // findChild looks for the box without going through controls(): the test must not ask for the
    // controls, or it would no longer show that the box comes unasked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.findChild<QLineEdit*>() != nullptr; }, 2000));
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(Panel, StartsWithRangeOneTheBoxUntickedAndTheIntervalBoxDisabledAndRightAligned)
{
    EXPECT_EQ(Form2Probe::range(panel), 1);
    EXPECT_EQ(Form2Probe::gravity(panel), 100);
    EXPECT_FALSE(panel.controls().Check1->isChecked());
    EXPECT_TRUE(panel.controls().Text1->alignment() & Qt::AlignRight);
    // One row for each slot from 1 to 50; slot 0 has none.
    EXPECT_EQ(panel.controls().List1->count(), 50);
    EXPECT_EQ(panel.controls().List1->selectionMode(), QAbstractItemView::SingleSelection);
    // 1575 twips are 105 pixels, so the disc fits inside the 113 pixels of Picture2.
    EXPECT_EQ(Form2Probe::disc(panel).width, 1575);
    EXPECT_EQ(Form2Probe::disc(panel).height, 1575);
}

// If the panel does not appear, the failed assertion in SetUp keeps the test body from running.
// click() sends a real mouse click, so the connection from control to handler is tested along with
// the handler.
class OpenPanel : public Panel {
protected:
    void SetUp() override
    {
        main.setmenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

// Measures with the control's own font, so a font shrunk for that control counts at its new size.
// Both the line height and the text width must fit.
bool captionFits(const QWidget& control, const QString& text, QSize room)
{
    const QFontMetrics metrics(control.font());
    return metrics.height() <= room.height() && metrics.horizontalAdvance(text) <= room.width();
}

// A system font with lines too tall for the layout (Nimbus Sans' at its
// default size, say), here one of 40 px: by the time the panel shows, every
// caption has been shrunk into its control.
TEST(PanelCaptions, WithAFontTooTallForThemEveryCaptionFitsOnceThePanelShows)
{
    const QFont systemFont = QApplication::font();
    QFont tall = systemFont;
    tall.setPixelSize(40);
    QApplication::setFont(tall);
    {
        // The window is built after the tall font is set, so that its controls start out with it,
        // and the inner block destroys it before the old font returns.
        Form1 main{TimerMode::Manual};
        main.setmenu();
        Form2& panel = main.panel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        for (QLabel* l : panel.findChildren<QLabel*>()) {
            if (l->text().isEmpty())
                continue;
            EXPECT_TRUE(captionFits(*l, l->text(), l->contentsRect().size()))
                << l->text().toStdString();
        }
        // A button's contentsRect() leaves out neither its frame nor a check box's indicator, so
        // the room for the caption is taken from captionRoom instead.
        for (QAbstractButton* b : panel.findChildren<QAbstractButton*>())
            EXPECT_TRUE(captionFits(*b, b->text(), captionRoom(*b))) << b->text().toStdString();
    }
    QApplication::setFont(systemFont);
}

TEST_F(OpenPanel, TheCheckBoxEnablesAndDisablesTheIntervalBox)
{
    click(panel.controls().Check1);
    EXPECT_TRUE(panel.controls().Check1->isChecked());
    EXPECT_TRUE(panel.controls().Text1->isEnabled());
    click(panel.controls().Check1);
    EXPECT_FALSE(panel.controls().Text1->isEnabled());
}

TEST_F(OpenPanel, TheRangeButtonsSwitchTheRangeAndThePressedOneIsDisabled)
{
    // The first click goes to the second button, since the first is disabled at the start and
    // would ignore it.
    click(panel.controls().Command4[1]);
    EXPECT_EQ(Form2Probe::range(panel), 10);
    EXPECT_TRUE(panel.controls().Command4[0]->isEnabled());
    EXPECT_FALSE(panel.controls().Command4[1]->isEnabled());
    EXPECT_TRUE(panel.controls().Command4[2]->isEnabled());

    click(panel.controls().Command4[2]);
    EXPECT_EQ(Form2Probe::range(panel), 100);
    EXPECT_FALSE(panel.controls().Command4[2]->isEnabled());

    click(panel.controls().Command4[0]);
    EXPECT_EQ(Form2Probe::range(panel), 1);
    EXPECT_FALSE(panel.controls().Command4[0]->isEnabled());
    EXPECT_TRUE(panel.controls().Command4[1]->isEnabled());
    EXPECT_TRUE(panel.controls().Command4[2]->isEnabled());
}

TEST_F(OpenPanel, CloseHidesAndDisablesThePanelAndAppliesTheTypedInterval)
{
    // The box takes keys only while it is enabled, so the check box has to be ticked before
    // typing.
    click(panel.controls().Check1);
    // With everything selected the typed digits replace the 1000 already there; otherwise they
    // would be added to it.
    panel.controls().Text1->selectAll();
    QTest::keyClicks(panel.controls().Text1, "500");
    click(panel.controls().Check1);  // unticked again: the number still applies
    click(panel.controls().Command1);

    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(panel.isEnabled());
    EXPECT_EQ(main.Timer2().interval(), 500);
    // Opening again fills the box from the interval in force, which shows that 500 was really
    // taken over.
    main.setmenu();
    EXPECT_EQ(panel.controls().Text1->text(), "500");
}

TEST_F(OpenPanel, TextThatIsNoIntervalKeepsTheOneInForceAndTheNextOpeningShowsIt)
{
    // Eight texts leave the 1000 of the start in force: 0.4 is refused like 0, and 99999999999 is
    // beyond the range of an int. The usable 12.5, which becomes 12, comes last because it would
    // change the expected value of any text after it.
    const char* texts[] = {"", "abc", "-5", "0", "0.4", "nan", "inf", "99999999999", "12.5"};
    const int expected[] = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 12};
    for (std::size_t n = 0; n < std::size(texts); ++n) {
        SCOPED_TRACE(texts[n]);
        // The round before closed the panel, so each one opens it again first.
        main.setmenu();
        panel.controls().Text1->setText(texts[n]);
        panel.Command1_Click();
        EXPECT_EQ(main.Timer2().interval(), expected[n]);
        main.setmenu();
        EXPECT_EQ(panel.controls().Text1->text(), QString::number(expected[n]));
    }
}

TEST_F(OpenPanel, ASecondRightClickRewritesTheListAndTheIntervalBox)
{
    // Typed but never applied by closing the panel, so the next setmenu() overwrites it with the
    // interval in force.
    panel.controls().Text1->setText("777");
    panel.controls().List1->item(5)->setText("junk");
    main.setmenu();

    EXPECT_EQ(panel.controls().Text1->text(), "1000");
    // Row 5 belongs to slot 6, which is empty in the start scene.
    EXPECT_EQ(panel.controls().List1->item(5)->text(), "0");
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(OpenPanel, OnlyTheCloseButtonHidesThePanel)
{
    // close() returns false when the widget refuses its close event, so a request from the window
    // system leaves the panel open too.
    EXPECT_FALSE(panel.close());
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(OpenPanel, MovingOverTheDialRecordsThePositionInTwips)
{
    // Mouse events carry pixels, and the panel keeps twips: 10 * 15 = 150 and 20 * 15 = 300.
    QTest::mouseMove(panel.controls().Picture2, QPoint(10, 20));
    EXPECT_EQ(Form2Probe::dialMouse(panel).x(), 150);
    EXPECT_EQ(Form2Probe::dialMouse(panel).y(), 300);
}

TEST_F(OpenPanel, TheMainWindowKeepsTakingInputWhileThePanelIsOpen)
{
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // A press and release at one point launch a body into slot 3, the first free one, so its mass
    // of 1 proves that the click arrived.
    QTest::mousePress(&main, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(&main, Qt::LeftButton, {}, QPoint(30, 30));

    EXPECT_EQ(main.getm(3), 1);
    EXPECT_FALSE(panel.isModal());
}

}  // namespace
