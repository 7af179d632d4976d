#include "winsys/list_box.h"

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

    void clickRow(int row)
    {
        QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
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

}  // namespace
