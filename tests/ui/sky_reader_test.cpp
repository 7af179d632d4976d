#include <chrono>
#include <string>
#include <vector>

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include "a11y/outcome_notice.h"
#include "mainwin/form1.h"
#include "tellings.h"

namespace {

using namespace std::chrono_literals;

// Where the heavy body starts: the window centre.
constexpr double kCx = 3847.5;
constexpr double kCy = 3892.5;

// The main window with a clock of the test's own for its news.
class SkyReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // Shown, the window is the active one and has taken the focus; the
        // tests give it the focus where they need it.
        f.clearFocus();
    }

    std::string description() const
    {
        return QAccessible::queryAccessibleInterface(const_cast<Form1*>(&f))
            ->text(QAccessible::Description)
            .toStdString();
    }

    // What the description says before the way it is used.
    std::string sky() const
    {
        std::string d = description();
        return d.substr(0, d.find("矢印キー"));
    }

    void launch(double x, double y, double toX, double toY)
    {
        f.Form_MouseDown(Qt::LeftButton, {}, x, y);
        f.Form_MouseUp(Qt::LeftButton, {}, toX, toY);
    }

    UiTime now{std::chrono::milliseconds(100000)};
    Form1 f{TimerMode::Manual, [this] { return now; }};
    OutcomeNotice* news = f.voice().newsNotice();
};

TEST_F(SkyReader, TheSkyIsTheWindowNamedByItsTitleAndDescribedAsItIsNow)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Veltrisa");
    EXPECT_EQ(sky(), "宇宙: 天体 2 個。最も重い天体は質量 100、中央。");
    EXPECT_NE(description().find("右クリックかメニューキーで設定を開く"), std::string::npos);

    f.Form_GotFocus();
    EXPECT_EQ(sky(), "宇宙: 天体 2 個。最も重い天体は質量 100、中央。発射点は中央。");
    f.Form_KeyDown(Qt::Key_Space, {});
    f.Form_KeyDown(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(sky(),
              "宇宙: 天体 2 個。最も重い天体は質量 100、中央。発射点は中央から左 10 ピクセル。"
              "構え中、速度 x -1.5 y 0。");
}

TEST_F(SkyReader, ALaunchIsToldWithItsVelocityAndCountedInTheDescription)
{
    Tellings tellings(news);
    launch(1500, 1500, 1800, 1200);
    EXPECT_EQ(tellings.told(), std::vector<std::string>{"天体を投げました、速度 x 3 y -3"});
    EXPECT_EQ(sky(), "宇宙: 天体 3 個。最も重い天体は質量 100、中央。");
}

// A body launched at rest on the heavy one merges into it at the first tick.
TEST_F(SkyReader, AMergeIsToldWithTheMassThatRemains)
{
    launch(kCx, kCy, kCx, kCy);
    now += 1s;
    Tellings tellings(news);
    f.Timer1_Timer();
    EXPECT_EQ(tellings.told(), std::vector<std::string>{"合体して質量 101"});
    EXPECT_EQ(sky(), "宇宙: 天体 2 個。最も重い天体は質量 101、中央。");
}

TEST_F(SkyReader, ABodyLeavingIsToldWithHowManyRemain)
{
    launch(7500, 300, 7500 + 20000, 300);
    now += 1s;
    Tellings tellings(news);
    f.Timer1_Timer();
    EXPECT_EQ(tellings.told(), std::vector<std::string>{"天体が画面の外へ出ました、残り 2 個"});
    EXPECT_EQ(sky(), "宇宙: 天体 2 個。最も重い天体は質量 100、中央。");
}

// 48 bodies launched at rest on one point fill the table and merge in the
// first tick: 47 merges. The first launch is told at once, the rest of the
// second's news together once it is over, and nothing twice.
TEST_F(SkyReader, ABurstIsToldOnceASecondSummedUp)
{
    Tellings tellings(news);
    for (int n = 0; n < 48; ++n)
        launch(1500, 6000, 1500, 6000);
    for (int t = 0; t < 99; ++t) {
        f.Timer1_Timer();
        now += 10ms;
    }
    EXPECT_EQ(tellings.told().size(), 1u) << "within the second only the first launch is told";
    f.Timer1_Timer();
    for (int t = 0; t < 300; ++t) {
        now += 10ms;
        f.Timer1_Timer();
    }

    std::vector<std::string> expected{"天体を投げました、速度 x 0 y 0",
                                      "天体を 47 個投げました、最後は速度 x 0 y 0。47 回合体、"
                                      "最も重いのは質量 48"};
    EXPECT_EQ(tellings.told(), expected);
    EXPECT_EQ(sky().rfind("宇宙: 天体 3 個。最も重い天体は質量 100、", 0), 0u) << sky();
}

TEST_F(SkyReader, EachLaunchKeyIsAnsweredAtOnceNotAsNews)
{
    f.Form_GotFocus();
    OutcomeNotice* answers = f.voice().answerNotice();
    Tellings tellings(answers);
    f.Form_KeyDown(Qt::Key_Down, Qt::ShiftModifier);
    f.Form_KeyDown(Qt::Key_Right, {});
    f.Form_KeyDown(Qt::Key_Space, {});
    f.Form_KeyDown(Qt::Key_Up, {});
    f.Form_KeyDown(Qt::Key_Escape, {});
    f.Form_KeyDown(Qt::Key_Space, {});
    f.Form_KeyDown(Qt::Key_Space, {});

    std::vector<std::string> expected{"発射点、中央から下 10 ピクセル",
                                      "発射点、中央から右 1 下 10 ピクセル",
                                      "構え、速度 x 0 y 0",
                                      "速度 x 0 y -0.15",
                                      "取り消しました",
                                      "構え、速度 x 0 y 0"};
    EXPECT_EQ(tellings.told(), expected);
    EXPECT_EQ(news->accessibleName(), "天体を投げました、速度 x 0 y 0");
    EXPECT_EQ(answers->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(answers)->role(), QAccessible::Notification);
}

}  // namespace
