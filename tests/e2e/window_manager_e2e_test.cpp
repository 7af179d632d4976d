#include <chrono>
#include <functional>
#include <optional>

#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include "fluxbox_session.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"
#include "window_state_request.h"
#include "xdotool.h"

// Under fluxbox, which resizes a window against its fixed-size hints when it
// is asked to: the main window goes back to its own size, so the black area
// never grows or shrinks with what the window manager gives it.
namespace {

using namespace std::chrono_literals;

// Long enough for the window manager to act on a request and the program
// to answer it.
constexpr std::chrono::milliseconds kSettleTimeout = 10s;
// Time enough for the window manager to act on a request.
constexpr std::chrono::milliseconds kWindowManagerTime = 1s;
// How long a size has to hold to count as kept; a resize that the program
// answered too late would show within it.
constexpr std::chrono::milliseconds kHoldTime = 1s;

std::optional<QSize> clientSize(const VeltrisaApp& app)
{
    std::optional<QRect> area = Xdotool().geometry(app.mainWindow());
    return area ? std::optional<QSize>(area->size()) : std::nullopt;
}

// Asks for a change of size and expects the client back at its own size,
// and staying there. The window manager's size may show for a moment first,
// or not at all when the program answers quickly.
void expectTheSizeKept(const VeltrisaApp& app, const std::function<void()>& request)
{
    ASSERT_EQ(clientSize(app), kMainClientSize);
    request();
    std::optional<QSize> size;
    waitFor([&] { return clientSize(app) != kMainClientSize; }, kWindowManagerTime);
    ASSERT_TRUE(waitFor(
        [&] {
            size = clientSize(app);
            return size == kMainClientSize;
        },
        kSettleTimeout))
        << "the client is " << size.value_or(QSize()).width() << "x"
        << size.value_or(QSize()).height();
    const bool changed = waitFor(
        [&] {
            size = clientSize(app);
            return size != kMainClientSize;
        },
        kHoldTime);
    EXPECT_FALSE(changed) << "the client became " << size.value_or(QSize()).width() << "x"
                          << size.value_or(QSize()).height();
}

TEST(UnderFluxbox, AForcedResizeLeavesTheClientAtItsSize)
{
    const FluxboxSession fluxbox;
    const VeltrisaApp app;
    expectTheSizeKept(app, [&] { Xdotool().resizeWindow(app.mainWindow(), {700, 600}); });
}

TEST(UnderFluxbox, AMaximiseLeavesTheClientAtItsSize)
{
    const FluxboxSession fluxbox;
    const VeltrisaApp app;
    expectTheSizeKept(app, [&] { requestMaximise(app.mainWindow()); });
}

}  // namespace
