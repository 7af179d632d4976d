#include <string>
#include <vector>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "a11y/outcome_notice.h"
#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"
#include "winsys/picture_box.h"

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
    const Form2::Controls& c = p.controls();
    const Readable expected[] = {
        {c.Picture1, "ミニマップ", ""},
        {c.Label3, "位置", ""},
        {c.itix, "x:", "位置 x"},
        {c.itiy, "y:", "位置 y"},
        {c.Label6, "速度", ""},
        {c.sokx, "x:", "速度 x"},
        {c.soky, "y:", "速度 y"},
        {c.List1, "質量一覧", ""},
        {c.Command6, "ソート", ""},
        {c.Command2, "重くする", ""},
        {c.Command3, "軽くする", ""},
        {c.Command5, "円軌道補正", ""},
        {c.Picture2, "速度ダイヤル、速度 x 0 y 0、範囲 1", nullptr},
        {c.Check1, "重心を画面中央に", ""},
        {c.Label2, "重心更新", ""},
        {c.Text1, "重心更新", "msec毎"},
        {c.Label1, "msec毎", ""},
        {c.Command4[0], "1", nullptr},
        {c.Command4[1], "10", nullptr},
        {c.Command4[2], "100", nullptr},
        {c.Label4, "RANGE", ""},
        {c.Command1, "閉じる", ""},
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Not a control: where outcomes are announced, named by the last one.
        // Before 6.8 it is a window of its own.
        {c.notice, "", ""},
#endif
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
