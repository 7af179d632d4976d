#include <chrono>
#include <optional>

#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

#include "smaller_screen.h"
#include "veltrisa_app.h"
#include "wait_for.h"
#include "xdotool.h"

// The screen shrinks under the running program, as when a larger monitor is
// unplugged (smaller_screen.h).
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kTimeout = 10s;

// With no window manager, a window's geometry is its client area; its frame
// would reach 3 px beyond it left and right and 28 px above. The main
// window no longer fits and moves just far enough to keep its title bar on
// the screen; the panel still fits and stays where it is.
TEST(ScreenChange, AWindowThatNoLongerFitsMovesJustEnoughTheOtherStays)
{
    VeltrisaApp app;
    const QRect panel = app.openPanel();
    const QRect main = app.mainArea();
    ASSERT_EQ(main.topLeft(), QPoint(280, 64));

    const SmallerScreen screen;
    ASSERT_TRUE(screen.made()) << "xrandr could not make the screen smaller";

    const Xdotool xdotool;
    std::optional<QRect> moved;
    ASSERT_TRUE(waitFor(
        [&] {
            moved = xdotool.geometry(app.mainWindow());
            return moved && moved->topLeft() == QPoint(3, 28);
        },
        kTimeout))
        << "the main window is at " << (moved ? moved->x() : -1) << ", "
        << (moved ? moved->y() : -1);
    EXPECT_EQ(moved->size(), main.size());
    EXPECT_EQ(app.panelArea(), panel);
}

}  // namespace
