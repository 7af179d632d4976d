#include <string>
#include <vector>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "form1.h"
#include "form2.h"
#include "velocity_dial.h"
#include "picture_box.h"

namespace {

std::string text(QAccessibleInterface* item, QAccessible::Text kind)
{
    return item->text(kind).toStdString();
}

struct Readable {
    QWidget* control;
    const char* name;
    const char* description;
};

// What a screen reader finds on the panel, in the order it reads it: the
// layout's order, the list covering the read-outs as it does on the screen.
TEST(Accessibility, ThePanelReadsInTheOrderOfItsLayoutAndEveryControlHasAName)
{
    Form1 main(TimerMode::Manual);
    Form2& p = main.panel();
    const Readable expected[] = {
        {p.controls().Picture1, "ミニマップ", ""},
        {p.controls().Label3, "位置", ""},
        {p.controls().itix, "x:", "位置 x"},
        {p.controls().itiy, "y:", "位置 y"},
        {p.controls().Label6, "速度", ""},
        {p.controls().sokx, "x:", "速度 x"},
        {p.controls().soky, "y:", "速度 y"},
        {p.controls().List1, "質量一覧", ""},
        {p.controls().Command6, "ソート", ""},
        {p.controls().Command2, "重くする", ""},
        {p.controls().Command3, "軽くする", ""},
        {p.controls().Command5, "円軌道補正", ""},
        {p.controls().Picture2, "速度ダイヤル", nullptr},
        {p.controls().Check1, "重心を画面中央に", ""},
        {p.controls().Label2, "重心更新", ""},
        {p.controls().Text1, "重心更新", ""},
        {p.controls().Label1, "msec毎", ""},
        {p.controls().Command4[0], "1", nullptr},
        {p.controls().Command4[1], "10", nullptr},
        {p.controls().Command4[2], "100", nullptr},
        {p.controls().Label4, "RANGE", ""},
        {p.controls().Command1, "閉じる", ""},
    };

    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&p);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, QAccessible::Name), "Veltrisa設定");
    ASSERT_EQ(panel->childCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < panel->childCount(); ++i) {
        SCOPED_TRACE(expected[i].name);
        QAccessibleInterface* child = panel->child(i);
        EXPECT_EQ(child->object(), expected[i].control) << "read as number " << i;
        EXPECT_EQ(text(child, QAccessible::Name), expected[i].name);
        if (expected[i].description) {
            EXPECT_EQ(text(child, QAccessible::Description), expected[i].description);
        } else {
            EXPECT_NE(text(child, QAccessible::Description), "");
        }
    }
}

TEST(Accessibility, TheMainWindowIsNamedByItsTitleAndDescribedAsTheSky)
{
    Form1 main(TimerMode::Manual);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window, QAccessible::Name), "Veltrisa");
    EXPECT_EQ(window->text(QAccessible::Description).left(3), QStringLiteral("宇宙:"));
}

}  // namespace
