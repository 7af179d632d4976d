#include <QListWidget>

#include <gtest/gtest.h>

#include "fake_main.h"
#include "mainwin/form1.h"
#include "panel/form2.h"
#include "winsys/picture_box.h"

namespace {

constexpr sim::Mass kTwoToTheThirtyFirst = sim::Mass{1} << 31;

// A body one click short of 2^31, the first mass a 32-bit number cannot
// hold, selected on the panel.
class HeavyMass : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.panel = &panel;
        for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
            panel.controls().List1->addItem("0");
        panel.deleteQuestion = [this](const QString&) {
            ++questions;
            return true;
        };
        main.place(1, kTwoToTheThirtyFirst - 1, 3000, 3000, 0, 0);
        panel.controls().List1->item(0)->setSelected(true);
        panel.List1_Click();
    }

    QRgb minimapAt(double x, double y)
    {
        return panel.controls().Picture1->drawing().pixel(static_cast<int>(x * 2295 / 7695 / 15),
                                                          static_cast<int>(y * 2175 / 7785 / 15));
    }

    FakeMain main;
    Form2 panel{nullptr, main, TimerMode::Manual};
    int questions = 0;
};

TEST_F(HeavyMass, HeavierPastTwoToTheThirtyFirstCountsOnInTheTableAndTheList)
{
    panel.Command2_Click();
    EXPECT_EQ(main.table.m[1], kTwoToTheThirtyFirst);
    EXPECT_EQ(panel.controls().List1->item(0)->text(), "2147483648");

    panel.Command2_Click();
    panel.Command3_Click();
    panel.Command3_Click();
    EXPECT_EQ(main.table.m[1], kTwoToTheThirtyFirst - 1);
    EXPECT_EQ(panel.controls().List1->item(0)->text(), "2147483647");
    EXPECT_EQ(questions, 0) << "only a mass of 1 is asked about";
}

// How merges treat such masses is the core's own matter; here the panel
// copies one raised past 2^31 by its button and draws it on the minimap.
TEST_F(HeavyMass, ABodyRaisedPastTwoToTheThirtyFirstIsWhiteOnTheMinimap)
{
    panel.Command2_Click();
    panel.Command2_Click();
    ASSERT_EQ(main.table.m[1], kTwoToTheThirtyFirst + 1);

    panel.controls().List1->clearSelection();  // else the marker's green covers it
    panel.Timer1_Timer();
    EXPECT_EQ(panel.getm(1), kTwoToTheThirtyFirst + 1);
    EXPECT_EQ(minimapAt(3000, 3000), qRgb(255, 255, 255));
}

// The light body of the start-up scene deleted, then 49 bodies launched on
// the heavy one: all 50 slots hold a body at one point.
TEST(Crowd, FiftyBodiesAtOnePointMergeIntoSlotOneInOneTick)
{
    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
    panel.deleteQuestion = [](const QString&) { return true; };
    panel.controls().List1->item(1)->setSelected(true);
    panel.List1_Click();
    panel.Command3_Click();
    ASSERT_EQ(main.getm(2), 0);
    const double x = main.getmx(1);
    const double y = main.getmy(1);
    for (int n = 0; n < sim::kLastSlot - 1; ++n) {
        main.Form_MouseDown(Qt::LeftButton, {}, x, y);
        main.Form_MouseUp(Qt::LeftButton, {}, x, y);
    }
    ASSERT_EQ(main.getm(sim::kLastSlot), 1);

    main.Timer1_Timer();

    EXPECT_EQ(main.getm(1), 100 + sim::kLastSlot - 1);
    EXPECT_EQ(panel.controls().List1->item(0)->text(), "149");
    for (int k = 2; k <= sim::kLastSlot; ++k) {
        EXPECT_EQ(main.getm(k), 0) << "slot " << k;
        EXPECT_EQ(panel.controls().List1->item(k - 1)->text(), "0") << "row " << k - 1;
    }
    EXPECT_EQ(main.getmx(1), x) << "bodies at rest, no pull between them";
    EXPECT_EQ(main.drawing().pixelColor(static_cast<int>(x / 15), static_cast<int>(y / 15)),
              QColor(255, 255, 255));
}

}  // namespace
