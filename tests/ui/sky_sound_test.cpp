#include <ostream>
#include <string>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "fake_player.h"
#include "mainwin/form1.h"
#include "panel/form2.h"
#include "sim/sky_words.h"
#include "tellings.h"

namespace {

using audio::PlayerNews;
using Told = std::vector<std::string>;

// Where the heavy body starts: the window centre.
constexpr double kCx = 3847.5;
constexpr double kCy = 3892.5;

// The main window with stand-in players, shown and without the focus.
class SkySoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.sound().setPlayerMaker(players.maker());
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.clearFocus();
    }

    // The player's report reaches the window through its event loop.
    void report(PlayerNews news)
    {
        players.report(news);
        QCoreApplication::processEvents();
    }

    void key(int k, Qt::KeyboardModifiers shift = {}) { f.Form_KeyDown(k, shift); }

    void launch(double x, double y, double toX, double toY)
    {
        f.Form_MouseDown(Qt::LeftButton, {}, x, y);
        f.Form_MouseUp(Qt::LeftButton, {}, toX, toY);
    }

    // The panel's row of `slot` selected, as its next refresh reads it.
    void selectOnPanel(int slot)
    {
        f.panel().controls().List1->item(slot - 1)->setSelected(true);
        f.panel().Timer1_Timer();
    }

    std::string description() const
    {
        return QAccessible::queryAccessibleInterface(const_cast<Form1*>(&f))
            ->text(QAccessible::Description)
            .toStdString();
    }

    // The newest sky the player's mailbox holds.
    const sound::SkySnapshot& heard()
    {
        players.mailbox()->take();
        return players.mailbox()->current();
    }

    FakePlayers players;
    Form1 f{TimerMode::Manual};
    Tellings answers{f.voice().answerNotice()};
};

bool says(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(SkySoundTest, SIsAnsweredOnceThePlayerPlaysAndAgainAsItStops)
{
    EXPECT_TRUE(says(description(), "音はオフ、S キーでオン")) << description();
    key(Qt::Key_S);
    EXPECT_EQ(players.alive(), 1);
    EXPECT_TRUE(answers.told().empty()) << "not before the player has connected";
    report(PlayerNews::Playing);
    EXPECT_EQ(answers.told(), Told{"音 オン"});
    EXPECT_TRUE(says(description(), "音はオン、S キーでオフ")) << description();

    key(Qt::Key_S);
    EXPECT_EQ(answers.told(), (Told{"音 オン", "音 オフ"}));
    EXPECT_EQ(players.alive(), 0);
    EXPECT_TRUE(says(description(), "音はオフ、S キーでオン"));
}

// A server that cannot be reached at the start and one that goes away
// later both leave the sound off, and the next S tries again.
TEST_F(SkySoundTest, WithoutAServerSIsAnsweredAndTheNextSTriesAgain)
{
    for (PlayerNews failure : {PlayerNews::CannotPlay, PlayerNews::Lost}) {
        int before = players.made();
        key(Qt::Key_S);
        if (failure == PlayerNews::Lost)
            report(PlayerNews::Playing);
        report(failure);
        EXPECT_EQ(answers.told().back(), "音を出せません");
        EXPECT_FALSE(f.sound().isOn());
        EXPECT_EQ(players.alive(), 0);
        EXPECT_EQ(players.made(), before + 1);
        f.Timer1_Timer();
    }
    key(Qt::Key_S);
    report(PlayerNews::Playing);
    EXPECT_EQ(answers.told().back(), "音 オン");
}

// Turned off while it connects, a player's late word is not heard, not
// even once the next player is connecting.
TEST_F(SkySoundTest, APlayerStoppedBeforeItConnectedIsNotHeard)
{
    key(Qt::Key_S);
    players.report(PlayerNews::Playing);
    key(Qt::Key_S);
    key(Qt::Key_S);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.told(), Told{"音 オフ"});
    EXPECT_TRUE(f.sound().isOn());
}

// What keeps the ticks awake while the sound is heard hears each start and
// end, a failed start included.
TEST_F(SkySoundTest, EachStartAndEndOfAPlayerIsToldToWhatKeepsTheTicksAwake)
{
    std::vector<bool> heard;
    f.sound().whenHeard([&](bool on) { heard.push_back(on); });
    key(Qt::Key_S);
    key(Qt::Key_S);
    key(Qt::Key_S);
    report(PlayerNews::CannotPlay);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SkySoundTest, AHeldSTogglesOnce)
{
    key(Qt::Key_S);
    f.Form_KeyDown(Qt::Key_S, {}, true);
    EXPECT_TRUE(f.sound().isOn());
    EXPECT_EQ(players.made(), 1);
}

TEST_F(SkySoundTest, WithTheSoundOffNoPlayerIsMade)
{
    launch(1500, 1500, 1800, 1200);
    for (int t = 0; t < 50; ++t)
        f.Timer1_Timer();
    EXPECT_EQ(players.made(), 0);
}

// 48 bodies launched at rest on one point merge in one tick: the sky after
// it carries the table and every launch and merge, with the mass left.
TEST_F(SkySoundTest, TheSkyAfterATickCarriesTheTableAndTheEvents)
{
    key(Qt::Key_S);
    for (int n = 0; n < 48; ++n)
        launch(1500, 6000, 1500, 6000);
    f.Timer1_Timer();

    const sound::SkySnapshot& sky = heard();
    EXPECT_EQ(sky.table.m, f.table().m);
    EXPECT_EQ(sky.table.mx, f.table().mx);
    EXPECT_EQ(sky.table.vy, f.table().vy);
    EXPECT_EQ(sky.G, 100);
    EXPECT_EQ(sky.window.width, f.outerSize().width);
    EXPECT_EQ(sky.launches, 48u);
    EXPECT_EQ(sky.merges, 47u);
    EXPECT_EQ(sky.mergedMass, 48);
    EXPECT_EQ(sky.exits, 0u);
    EXPECT_EQ(sky.followed, 0);
    std::uint64_t tick = sky.tick;

    f.Timer1_Timer();
    EXPECT_EQ(heard().tick, tick + 1);
    EXPECT_EQ(heard().merges, 47u) << "totals: a reader hears each burst once";
    EXPECT_EQ(heard().mergedMass, 48);
}

// Events while the sound is off are counted too, so a player started later
// hears only what comes after as new.
TEST_F(SkySoundTest, EventsBeforeTheSoundWasOnAreInTheTotals)
{
    launch(kCx, kCy, kCx, kCy);
    f.Timer1_Timer();
    key(Qt::Key_S);
    f.Timer1_Timer();
    EXPECT_EQ(heard().launches, 1u);
    EXPECT_EQ(heard().merges, 1u);
}

// A player that ends may leave a sky it never took. The next player starts
// from the sky after its own start, or it would hear everything that
// happened in between as new: launches, merges and exits at switch-on.
TEST_F(SkySoundTest, ANewPlayerHearsNoSkyThatTheLastOneLeft)
{
    key(Qt::Key_S);
    f.Timer1_Timer();
    report(PlayerNews::Lost);
    ASSERT_FALSE(f.sound().isOn());
    launch(kCx, kCy, kCx, kCy);
    f.Timer1_Timer();

    key(Qt::Key_S);
    EXPECT_FALSE(players.mailbox()->take());
    f.Timer1_Timer();
    EXPECT_EQ(heard().merges, 1u);
}

struct ExitCase {
    const char* name;
    double toX;
    bool right;
};

void PrintTo(const ExitCase& c, std::ostream* out)
{
    *out << c.name;
}

class SkySoundExit : public SkySoundTest, public ::testing::WithParamInterface<ExitCase> {};

// The place a body was last seen, past the edge, tells the side it left.
TEST_P(SkySoundExit, ABodyLeavingIsHeardWithItsLastPlace)
{
    key(Qt::Key_S);
    launch(3000, 300, GetParam().toX, 300);
    f.Timer1_Timer();
    EXPECT_EQ(heard().exits, 1u);
    if (GetParam().right)
        EXPECT_GT(heard().exitX, f.outerSize().width);
    else
        EXPECT_LT(heard().exitX, 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, SkySoundExit,
                         ::testing::Values(ExitCase{"Right", 3000 + 1e6, true},
                                           ExitCase{"Left", 3000 - 1e6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only what is told while a screen reader listens lowers the sound.
TEST_F(SkySoundTest, AnAnswerToldWhileAScreenReaderListensIsCounted)
{
    bool listening = false;
    f.sound().setListening([&] { return listening; });
    key(Qt::Key_S);
    report(PlayerNews::Playing);
    f.Timer1_Timer();
    EXPECT_EQ(heard().announcements, 0u);
    listening = true;
    key(Qt::Key_Tab);
    f.Timer1_Timer();
    EXPECT_EQ(heard().announcements, 1u);
    f.Timer1_Timer();
    EXPECT_EQ(heard().announcements, 1u);
}

// From the centre the launch point starts at, the planet is 130 pixels up.
TEST_F(SkySoundTest, TabAndShiftTabWalkTheBodiesAndTellWhereEachLiesFromTheLaunchPoint)
{
    f.Form_GotFocus();
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Backtab);
    Told expected{"スロット 1、質量 100、中央、速度 x 0 y 0、発射点と同じ位置",
                  "スロット 2、質量 1、中央から上 130 ピクセル、速度 x -2.27 y 0、"
                  "発射点から上 130 ピクセル",
                  "スロット 1、質量 100、中央、速度 x 0 y 0、発射点と同じ位置",
                  "スロット 2、質量 1、中央から上 130 ピクセル、速度 x -2.27 y 0、"
                  "発射点から上 130 ピクセル",
                  "スロット 1、質量 100、中央、速度 x 0 y 0、発射点と同じ位置"};
    EXPECT_EQ(answers.told(), expected);
    EXPECT_EQ(f.following().slot(), 1);
}

// With Ctrl, Alt or the logo key held, S and Tab are someone else's: the
// desktop's or another program's shortcuts.
TEST_F(SkySoundTest, SAndTabWithACommandKeyHeldAreLeftAlone)
{
    f.Form_GotFocus();
    for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        SCOPED_TRACE(held);
        key(Qt::Key_S, held);
        key(Qt::Key_Tab, held);
        EXPECT_FALSE(f.sound().isOn());
        EXPECT_EQ(f.following().slot(), 0);
    }
    key(Qt::Key_S);
    EXPECT_TRUE(f.sound().isOn()) << "and plain S still turns it on";
}

// The sky's news lowers the sound too, not only the keys' answers.
TEST_F(SkySoundTest, NewsToldWhileAScreenReaderListensIsCounted)
{
    f.sound().setListening([] { return true; });
    key(Qt::Key_S);
    report(PlayerNews::Playing);
    f.Timer1_Timer();
    const auto before = heard().announcements;
    launch(kCx + 300, kCy, kCx + 300, kCy - 60);
    f.Timer1_Timer();
    EXPECT_EQ(heard().announcements, before + 1);
}

// Tab and Shift+Tab as the window system sends them: the focus stays on
// the window and the walk skips empty slots.
TEST_F(SkySoundTest, TheWindowKeepsTheFocusAsTabWalks)
{
    launch(kCx + 300, kCy, kCx + 300, kCy - 60);
    f.activateWindow();
    f.setFocus();
    QTest::keyClick(&f, Qt::Key_Tab);
    QTest::keyClick(&f, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(&f, Qt::Key_Tab, Qt::ShiftModifier);
    // X sends Shift+Tab as Backtab with Shift held.
    QTest::keyClick(&f, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f.hasFocus());
    ASSERT_EQ(answers.told().size(), 4u);
    EXPECT_EQ(answers.told()[0].rfind("スロット 1、", 0), 0u);
    EXPECT_EQ(answers.told()[1].rfind("スロット 3、質量 1、中央から右 20 ピクセル、", 0), 0u)
        << answers.told()[1];
    EXPECT_EQ(answers.told()[2].rfind("スロット 2、", 0), 0u);
    EXPECT_EQ(answers.told()[3].rfind("スロット 1、", 0), 0u) << "back from 2, not on to 3";
}

TEST_F(SkySoundTest, InAnEmptySkyTabSaysSo)
{
    // The panel's copy is empty until its first refresh.
    f.letm(1);
    f.letm(2);
    ASSERT_EQ(sim::bodyCount(f.table()), 0);
    key(Qt::Key_Tab);
    EXPECT_EQ(answers.told(), Told{"天体はありません"});
    EXPECT_EQ(f.following().slot(), 0);
}

TEST_F(SkySoundTest, EscapeStopsFollowingAndAHeldLaunchGoesFirst)
{
    f.Form_GotFocus();
    EXPECT_FALSE(f.Form_KeyDown(Qt::Key_Escape, {})) << "nothing followed, nothing held";
    key(Qt::Key_Tab);
    key(Qt::Key_S);
    key(Qt::Key_Space);
    key(Qt::Key_Escape);
    EXPECT_EQ(f.following().slot(), 1) << "the first Escape drops the launch";
    key(Qt::Key_Escape);
    EXPECT_EQ(f.following().slot(), 0);
    EXPECT_EQ(answers.told().back(), "追跡をやめました");
    f.Timer1_Timer();
    EXPECT_EQ(heard().followed, 0);
}

// The followed body's slot goes with the sky, so that its tone leads; a
// body it merges into goes on being followed, one that leaves is not.
TEST_F(SkySoundTest, TheFollowedSlotGoesWithTheSkyAndThroughAMerge)
{
    key(Qt::Key_S);
    launch(kCx + 3, kCy, kCx + 3, kCy);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(f.following().slot(), 3);
    f.Timer1_Timer();
    EXPECT_EQ(f.following().slot(), 1) << "slot 1 absorbed the followed body";
    EXPECT_EQ(heard().followed, 1);

    launch(3000, 300, 3000 + 1e6, 300);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(f.following().slot(), 3);
    f.Timer1_Timer();
    EXPECT_EQ(f.following().slot(), 0);
    EXPECT_EQ(heard().followed, 0);
}

// Sorting moves whole slots: the followed planet, overtaken by a heavier
// body launched after it, is followed to the slot it moves to.
TEST_F(SkySoundTest, TheSortTakesTheFollowedBodyToItsNewSlot)
{
    key(Qt::Key_S);
    launch(1000, 1000, 1000, 1000);
    Form2& panel = f.panel();
    selectOnPanel(3);
    panel.Command2_Click();
    ASSERT_EQ(f.getm(3), 2);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(f.following().slot(), 2);
    double planetY = f.getmy(2);

    panel.Command6_Click();
    EXPECT_EQ(f.following().slot(), 3);
    EXPECT_EQ(f.getm(3), 1);
    EXPECT_EQ(f.getmy(3), planetY);
    f.Timer1_Timer();
    EXPECT_EQ(heard().followed, 3);
}

// A body deleted on the panel is no longer followed, whatever fills or
// leaves its slot empty next: here a merge elsewhere in the next tick, then
// a launch into the slot.
TEST_F(SkySoundTest, ABodyDeletedOnThePanelIsFollowedNoMore)
{
    launch(1000, 1000, 1000, 1000);
    launch(kCx + 3, kCy, kCx + 3, kCy);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(f.following().slot(), 3);
    Form2& panel = f.panel();
    panel.deleteQuestion = [](const QString&) { return true; };
    selectOnPanel(3);
    panel.Command3_Click();
    ASSERT_EQ(f.getm(3), 0);
    EXPECT_EQ(f.following().slot(), 0);

    f.Timer1_Timer();
    ASSERT_EQ(f.getm(4), 0) << "slot 1 absorbed the body beside it";
    EXPECT_EQ(f.following().slot(), 0);
    launch(2000, 2000, 2000, 2000);
    ASSERT_EQ(f.getm(3), 1);
    EXPECT_EQ(f.following().slot(), 0);
}

// The program's own player, with no server where libpulse is sent: its
// thread's word comes back to the window, which runs on silent.
TEST(SkySoundWithoutServer, SIsAnsweredThatNoSoundCanBeMade)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/veltrisa-ui-test/native");
    {
        Form1 f{TimerMode::Manual};
        Tellings answers{f.voice().answerNotice()};
        f.Form_KeyDown(Qt::Key_S, {});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.told().empty(); }, 10000));
        EXPECT_EQ(answers.told(), Told{"音を出せません"});
        EXPECT_FALSE(f.sound().isOn());
        f.Timer1_Timer();
    }
    qunsetenv("PULSE_SERVER");
}

}  // namespace
