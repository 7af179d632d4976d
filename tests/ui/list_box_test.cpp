#include "winsys/list_box.h"

#include <functional>

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ListBoxClicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int row = 0; row < 50; ++row)
            list.addItem("0");
        list.onClick = [this] { ++clicks; };
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    ListBox list;
    int clicks = 0;
};

TEST_F(ListBoxClicks, EveryClickOnARowRunsTheHandlerOnceSelectedOrNot)
{
    clickRow(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list.item(2)->isSelected());

    clickRow(2);
    EXPECT_EQ(clicks, 2) << "the row already selected";

    clickRow(0);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(list.item(0)->isSelected());
}

TEST_F(ListBoxClicks, KeyboardMovesRunItAndRewritingTextsDoesNot)
{
    clickRow(0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(list.item(1)->isSelected());

    for (int row = 0; row < 50; ++row)
        list.item(row)->setText("7");
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(list.item(1)->isSelected());
}

// The panel always has its body once a row is picked: no gesture takes the
// selection away without putting it on another row.
TEST_F(ListBoxClicks, NoGestureLeavesTheListWithoutASelectedRow)
{
    struct Gesture {
        const char* name;
        std::function<void()> make;
        int selectedAfter;
    };
    const Gesture gestures[] = {
        {"Ctrl with a click on the selected row", [this] { clickRow(2, Qt::ControlModifier); }, 2},
        {"Ctrl+Space on it", [this] { QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); },
         2},
        {"Ctrl with a click on another row", [this] { clickRow(5, Qt::ControlModifier); }, 5},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        clickRow(2);
        ASSERT_EQ(list.selectedRow(), 2);
        g.make();
        EXPECT_EQ(list.selectedRow(), g.selectedAfter);
        EXPECT_EQ(list.selectedItems().size(), 1);
    }
}

}  // namespace
