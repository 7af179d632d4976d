#include "mainwin/form1.h"

#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "a11y/outcome_notice.h"

namespace {

// The window centre, from the outer size 7695 x 7785 twips: where the
// launch point starts while the mouse is elsewhere.
constexpr double kCx = 3847.5;
constexpr double kCy = 3892.5;
// The last pixel of the client area, 507 x 488 pixels.
constexpr double kRight = 506 * 15;
constexpr double kBottom = 487 * 15;

// One thing the user does: a key (held down, it repeats), a move of the
// mouse with no button down, or a press or a release of the left mouse
// button at a point in twips.
struct Act {
    enum Kind { Key, Repeat, MouseMove, MousePress, MouseRelease } kind = Key;
    int key = 0;
    Qt::KeyboardModifiers shift = Qt::NoModifier;
    double x = 0;
    double y = 0;
};

Act key(int k)
{
    return {Act::Key, k};
}

Act shifted(int k)
{
    return {Act::Key, k, Qt::ShiftModifier};
}

std::vector<Act> times(int n, Act act)
{
    return std::vector<Act>(static_cast<std::size_t>(n), act);
}

std::vector<Act> operator+(std::vector<Act> a, const std::vector<Act>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Body {
    double x, y, vx, vy;
};

struct KeyCase {
    const char* name;
    std::vector<Act> acts;
    std::optional<Body> body;  // in slot 3, the first empty one
    bool launching = false;    // launch mode afterwards
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

void perform(Form1& f, const Act& a)
{
    switch (a.kind) {
    case Act::Key:
    case Act::Repeat:
        f.Form_KeyDown(a.key, a.shift, a.kind == Act::Repeat);
        break;
    case Act::MouseMove:
        f.Form_MouseMove(Qt::NoButton, {}, a.x, a.y);
        break;
    case Act::MousePress:
        f.Form_MouseMove(Qt::LeftButton, {}, a.x, a.y);
        f.Form_MouseDown(Qt::LeftButton, {}, a.x, a.y);
        break;
    case Act::MouseRelease:
        f.Form_MouseUp(Qt::LeftButton, {}, a.x, a.y);
        break;
    }
}

class KeyLaunch : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyLaunch, GivesTheBodyALeftDragFromThePointWouldGive)
{
    Form1 f{TimerMode::Manual};
    f.Form_GotFocus();
    for (const Act& a : GetParam().acts)
        perform(f, a);

    if (std::optional<Body> b = GetParam().body) {
        EXPECT_EQ(f.getm(3), 1);
        EXPECT_DOUBLE_EQ(f.getmx(3), b->x);
        EXPECT_DOUBLE_EQ(f.getmy(3), b->y);
        EXPECT_DOUBLE_EQ(f.getvx(3), b->vx);
        EXPECT_DOUBLE_EQ(f.getvy(3), b->vy);
    } else {
        EXPECT_EQ(f.getm(3), 0);
    }
    EXPECT_EQ(f.getm(4), 0) << "one body at most";
    EXPECT_EQ(f.gesture().setting, GetParam().launching);
}

const Act kSpace = key(Qt::Key_Space);
const Act kReturn = key(Qt::Key_Return);

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyLaunch,
    ::testing::Values(
        KeyCase{"SpaceTwiceLaunchesAtRestFromTheCentre", {kSpace, kSpace}, Body{kCx, kCy, 0, 0}},
        KeyCase{"ArrowsAimAPixelAndTenWithShift",
                {kSpace, shifted(Qt::Key_Right), key(Qt::Key_Down), key(Qt::Key_Down), kReturn},
                Body{kCx, kCy, 1.5, 0.3}},
        KeyCase{"ThePointMovesBeforeTheLaunch",
                {key(Qt::Key_Left), key(Qt::Key_Left), shifted(Qt::Key_Up), kSpace,
                 shifted(Qt::Key_Left), key(Qt::Key_Enter)},
                Body{kCx - 30, kCy - 150, -1.5, 0}},
        KeyCase{"EscapeEndsTheLaunchWithNoBody",
                {kSpace, shifted(Qt::Key_Right), key(Qt::Key_Escape)},
                std::nullopt},
        KeyCase{"AfterEscapeTheNextSpaceStartsAgainAtThePoint",
                {kSpace, shifted(Qt::Key_Right), key(Qt::Key_Escape), kSpace, kSpace},
                Body{kCx + 150, kCy, 0, 0}},
        KeyCase{"EscapeWithNoLaunchDoesNothing", {key(Qt::Key_Escape)}, std::nullopt},
        KeyCase{"TheLeftAndTopEdgesHoldThePoint",
                times(40, shifted(Qt::Key_Left)) + times(40, shifted(Qt::Key_Up)) +
                    std::vector<Act>{kSpace, key(Qt::Key_Up), kSpace},
                Body{0, 0, 0, 0}},
        KeyCase{"TheRightAndBottomEdgesHoldThePointOnTheLastPixel",
                times(60, shifted(Qt::Key_Right)) + times(60, shifted(Qt::Key_Down)) +
                    std::vector<Act>{kSpace, key(Qt::Key_Right), kSpace},
                Body{kRight, kBottom, 0, 0}},
        KeyCase{"AHeldSpaceRepeatsNothing",
                {kSpace, {Act::Repeat, Qt::Key_Space}, {Act::Repeat, Qt::Key_Space}},
                std::nullopt,
                true},
        KeyCase{"AMouseReleaseDuringAKeyLaunchLaunchesAtTheMouse",
                {kSpace, shifted(Qt::Key_Right), {Act::MouseRelease, 0, {}, 1000, 2000}},
                Body{kCx, kCy, (1000 - kCx) / 100, (2000 - kCy) / 100}},
        KeyCase{"AfterAMouseReleaseSpaceStartsANewLaunch",
                {kSpace, {Act::MouseRelease, 0, {}, kCx, kCy}, kSpace},
                Body{kCx, kCy, 0, 0},
                true},
        KeyCase{"AMousePressDuringAKeyLaunchMovesTheDragStartAndTheArrowsGoOnFromIt",
                {kSpace,
                 shifted(Qt::Key_Right),
                 {Act::MousePress, 0, {}, 1500, 3000},
                 shifted(Qt::Key_Right),
                 kSpace},
                Body{1500, 3000, 1.5, 0}},
        KeyCase{"AMouseLaunchCanBeReleasedFromTheKeysWhereTheBandEnds",
                {{Act::MousePress, 0, {}, 1500, 3000}, {Act::MouseMove, 0, {}, 1800, 2700}, kSpace},
                Body{1500, 3000, 3, -3}},
        KeyCase{"TheMouseStretchesTheBandOfAKeyLaunchAndTheKeysReleaseItThere",
                {kSpace, {Act::MouseMove, 0, {}, kCx + 100 * 15, kCy}, kSpace},
                Body{kCx, kCy, 100 * 15 / 100.0, 0}},
        KeyCase{"AfterTheMouseTheArrowsStretchTheBandFromWhereItEnds",
                {kSpace,
                 shifted(Qt::Key_Right),
                 {Act::MouseMove, 0, {}, kCx, kCy + 3000},
                 key(Qt::Key_Left),
                 kSpace},
                Body{kCx, kCy, -0.15, 30}},
        KeyCase{"OtherKeysAreNotLaunchKeys",
                {key(Qt::Key_A), key(Qt::Key_Tab), key(Qt::Key_F10)},
                std::nullopt}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(KeyLaunchFocus, WithoutTheFocusNoKeyLaunches)
{
    Form1 f{TimerMode::Manual};
    EXPECT_FALSE(f.Form_KeyDown(Qt::Key_Space, {}));
    f.Form_GotFocus();
    EXPECT_TRUE(f.Form_KeyDown(Qt::Key_Space, {}));
    f.Form_LostFocus();
    EXPECT_FALSE(f.Form_KeyDown(Qt::Key_Space, {}));
    EXPECT_TRUE(f.gesture().setting) << "the launch waits for a release, as a drag does";
    EXPECT_EQ(f.getm(3), 0);
}

// A launch held from the keys keeps its point through a loss of the focus.
TEST(KeyLaunchFocus, ALaunchHeldKeepsItsPointWhenTheFocusComesBack)
{
    Form1 f{TimerMode::Manual};
    f.Form_GotFocus();
    f.Form_KeyDown(Qt::Key_Space, {});
    f.Form_KeyDown(Qt::Key_Right, Qt::ShiftModifier);
    f.Form_LostFocus();
    f.Form_GotFocus();
    f.Form_KeyDown(Qt::Key_Space, {});
    EXPECT_DOUBLE_EQ(f.getvx(3), 1.5);
}

TEST(KeyLaunchFull, WithAllFiftySlotsTakenTheReleaseLaunchesNothingAndSaysSo)
{
    Form1 f{TimerMode::Manual};
    for (int k = 3; k <= sim::kLastSlot; ++k) {
        f.Form_MouseDown(Qt::LeftButton, {}, 100.0 * k, 100);
        f.Form_MouseUp(Qt::LeftButton, {}, 100.0 * k, 100);
    }
    sim::BodyTable before = f.table();
    f.Form_GotFocus();
    f.Form_KeyDown(Qt::Key_Space, {});
    f.Form_KeyDown(Qt::Key_Space, {});

    EXPECT_EQ(f.table().m, before.m);
    EXPECT_EQ(f.table().mx, before.mx);
    EXPECT_FALSE(f.gesture().setting);
    EXPECT_EQ(f.voice().answerNotice()->accessibleName(), "空きがないので投げられません");
}

// The same launch twice, from the mouse and from the keys, on two windows
// whose bodies move alike: the band is drawn and erased pixel for pixel
// the same.
class BandFromTheKeys : public ::testing::Test {
protected:
    BandFromTheKeys()
    {
        keys.Form_GotFocus();
        tick();
    }

    void tick()
    {
        mouse.Timer1_Timer();
        keys.Timer1_Timer();
    }

    void pressAtTheCentreOnBoth()
    {
        mouse.Form_MouseMove(Qt::LeftButton, {}, kCx, kCy);
        mouse.Form_MouseDown(Qt::LeftButton, {}, kCx, kCy);
        keys.Form_KeyDown(Qt::Key_Space, {});
    }

    // 23 pixels right and 12 up, by a drag and by the arrows.
    void aimOnBoth()
    {
        mouse.Form_MouseMove(Qt::LeftButton, {}, kCx + 345, kCy - 180);
        for (int n = 0; n < 2; ++n)
            keys.Form_KeyDown(Qt::Key_Right, Qt::ShiftModifier);
        for (int n = 0; n < 3; ++n)
            keys.Form_KeyDown(Qt::Key_Right, {});
        keys.Form_KeyDown(Qt::Key_Up, Qt::ShiftModifier);
        keys.Form_KeyDown(Qt::Key_Up, {});
        keys.Form_KeyDown(Qt::Key_Up, {});
    }

    static int whitePixels(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    }

    Form1 mouse{TimerMode::Manual};
    Form1 keys{TimerMode::Manual};
};

TEST_F(BandFromTheKeys, IsDrawnByTheTickAndErasedByTheReleaseAsTheMouseBandIs)
{
    QImage before = keys.drawing();
    pressAtTheCentreOnBoth();
    tick();
    aimOnBoth();
    tick();
    ASSERT_EQ(keys.drawing(), mouse.drawing());
    ASSERT_GT(whitePixels(keys.drawing()), whitePixels(before) + 20) << "a band is drawn";

    mouse.Form_MouseUp(Qt::LeftButton, {}, kCx + 345, kCy - 180);
    keys.Form_KeyDown(Qt::Key_Return, {});
    EXPECT_EQ(keys.drawing(), mouse.drawing());
    EXPECT_EQ(keys.table().vx, mouse.table().vx);
    tick();
    EXPECT_EQ(keys.drawing(), mouse.drawing());
}

TEST_F(BandFromTheKeys, EscapeErasesItAsAReleaseWould)
{
    pressAtTheCentreOnBoth();
    aimOnBoth();
    tick();
    mouse.Form_MouseUp(Qt::LeftButton, {}, kCx + 345, kCy - 180);
    keys.Form_KeyDown(Qt::Key_Escape, {});
    EXPECT_EQ(keys.drawing(), mouse.drawing());
    EXPECT_EQ(keys.getm(3), 0);
}

// The marker is painted over the image: the image never holds it, and what
// it covered shows again once it moves on or the focus goes.
class LaunchMarker : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        ASSERT_FALSE(f.underMouse());
        f.Timer1_Timer();
    }

    QImage seen() { return f.grab().toImage(); }

    bool marked(const QImage& shown, QPoint pixel) const
    {
        return shown.pixelColor(pixel) == f.palette().color(QPalette::Highlight);
    }

    Form1 f{TimerMode::Manual};
    const QPoint centre{256, 259};  // the pixel of the window centre
};

TEST_F(LaunchMarker, ShowsWhereTheLaunchWillStartOverTheImageNeverInIt)
{
    f.Form_GotFocus();
    QImage shown = seen();
    for (QPoint arm : {QPoint(4, 0), QPoint(-4, 0), QPoint(0, 4), QPoint(0, -4)}) {
        EXPECT_TRUE(marked(shown, centre + arm)) << arm.x() << "," << arm.y();
        EXPECT_EQ(f.drawing().pixel(centre + arm), qRgb(0, 0, 0));
    }
    EXPECT_FALSE(marked(shown, centre)) << "the middle stays open";

    f.Form_KeyDown(Qt::Key_Right, Qt::ShiftModifier);
    shown = seen();
    EXPECT_FALSE(marked(shown, centre + QPoint(0, 4))) << "the old place shows the image again";
    EXPECT_TRUE(marked(shown, centre + QPoint(10, 4)));

    f.Form_LostFocus();
    EXPECT_FALSE(marked(seen(), centre + QPoint(10, 4)));
}

// 20 pixels right of the centre, where the mouse takes the band's end: the
// keys would release there, so there the marker is and the words say so.
TEST_F(LaunchMarker, AndTheAimFollowTheBandsEndWhereTheMouseTakesIt)
{
    f.Form_GotFocus();
    f.Form_KeyDown(Qt::Key_Space, {});
    f.Form_MouseMove(Qt::NoButton, {}, kCx + 300, kCy);
    QImage shown = seen();
    EXPECT_TRUE(marked(shown, centre + QPoint(24, 0)));
    EXPECT_FALSE(marked(shown, centre + QPoint(4, 0))) << "the marker left the drag start";
    EXPECT_TRUE(f.skyDescription().contains(QStringLiteral("構え中、速度 x 3 y 0。")))
        << f.skyDescription().toStdString();

    f.Form_KeyDown(Qt::Key_Down, {});
    EXPECT_EQ(f.voice().answerNotice()->accessibleName(), "速度 x 3 y 0.15");
}

// Once a launch from the keys ends, by a release or by Escape, the point
// rests where the band ended, even where the mouse took that end.
TEST_F(LaunchMarker, AfterTheLaunchThePointRestsWhereTheBandEnded)
{
    for (int key : {Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Space ? "released" : "cancelled");
        f.Form_GotFocus();
        f.Form_KeyDown(Qt::Key_Space, {});
        f.Form_MouseMove(Qt::NoButton, {}, kCx + 300, kCy - 150);
        f.Form_KeyDown(key, {});
        EXPECT_EQ(f.keyboardLaunch().point(), QPointF(kCx + 300, kCy - 150));
        f.Form_LostFocus();
    }
}

// With the mouse over the window, the point starts where the mouse was last
// reported; with it elsewhere, at the centre.
TEST_F(LaunchMarker, ThePointStartsAtTheMouseWhenTheMouseIsOverTheWindow)
{
    const QPoint over(100, 50);
    QCursor::setPos(f.mapToGlobal(over));
    QTest::mouseMove(&f, over);
    ASSERT_TRUE(QTest::qWaitFor([this] { return f.underMouse(); }, 1000));
    f.Form_GotFocus();
    EXPECT_EQ(f.keyboardLaunch().point(), QPointF(1500, 750));

    f.Form_LostFocus();
    QCursor::setPos(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !f.underMouse(); }, 1000));
    f.Form_GotFocus();
    EXPECT_EQ(f.keyboardLaunch().point(), f.keyboardLaunch().centre());
}

// A window mapped under a mouse at rest hears of the mouse only as it
// enters, with no move: the point starts there, not at the corner. The
// enter is sent as the window system's would arrive, marking the window as
// under the mouse.
TEST_F(LaunchMarker, ThePointStartsWhereTheMouseEnteredWithoutAMove)
{
    const QPointF over(200, 120);
    QEnterEvent enter(over, over, f.mapToGlobal(over));
    f.setAttribute(Qt::WA_UnderMouse);
    QCoreApplication::sendEvent(&f, &enter);
    f.Form_GotFocus();
    EXPECT_EQ(f.keyboardLaunch().point(), QPointF(3000, 1800));
}

TEST_F(LaunchMarker, TheWindowTakesTheFocusWhenItIsActivated)
{
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(f.hasFocus());
    EXPECT_TRUE(f.keyboardLaunch().shown());
    QTest::keyClick(&f, Qt::Key_Space);
    QTest::keyClick(&f, Qt::Key_Down);
    QTest::keyClick(&f, Qt::Key_Space);
    EXPECT_EQ(f.getm(3), 1);
    EXPECT_DOUBLE_EQ(f.getvy(3), 0.15);
}

}  // namespace
