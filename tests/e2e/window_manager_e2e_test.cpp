#include <chrono>
#include <functional>
#include <optional>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include "fluxbox_session.h"
#include "smaller_screen.h"
#include "tool_run.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"
#include "window_state_request.h"
#include "xdotool.h"

// Under fluxbox, which resizes a window against its fixed-size hints when it
// is asked to: the main window goes back to its own size, so the black area
// never grows or shrinks with what the window manager gives it. fluxbox
// also tells the frame it draws, which is not the guessed one.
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

// The frame as the window manager tells it: left, right, top, bottom.
std::optional<QMargins> toldFrame(const QString& window)
{
    std::optional<QByteArray> out =
        runTool(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"});
    if (!out || !out->contains('='))
        return std::nullopt;
    const QList<QByteArray> values = out->mid(out->indexOf('=') + 1).trimmed().split(',');
    if (values.size() != 4)
        return std::nullopt;
    return QMargins(values[0].trimmed().toInt(), values[2].trimmed().toInt(),
                    values[1].trimmed().toInt(), values[3].trimmed().toInt());
}

// Where the program asks for its client to go, in its size hints. fluxbox
// itself puts a window of static gravity 19 px lower than asked, so the place
// asked is what tells the program's fit.
std::optional<QPoint> askedPlace(const QString& window)
{
    std::optional<QByteArray> out =
        runTool(QStringLiteral("xprop"), {"-id", window, "WM_NORMAL_HINTS"});
    const QByteArray label = "user specified location:";
    if (!out || !out->contains(label))
        return std::nullopt;
    const QByteArray rest = out->mid(out->indexOf(label) + label.size());
    const QList<QByteArray> xy = rest.left(rest.indexOf('\n')).split(',');
    if (xy.size() != 2)
        return std::nullopt;
    return QPoint(xy[0].trimmed().toInt(), xy[1].trimmed().toInt());
}

// The screen becomes narrower than the main window's frame and lower than
// it: the frame as fluxbox tells it goes to the screen's right and top
// edges, not the guessed 3 px frame with its 25 px title bar.
TEST(UnderFluxbox, OnAScreenTooSmallTheToldFrameIsWhatFits)
{
    const FluxboxSession fluxbox;
    const VeltrisaApp app;
    std::optional<QMargins> frame;
    ASSERT_TRUE(
        waitFor([&] { return (frame = toldFrame(app.mainWindow())).has_value(); }, kSettleTimeout))
        << "fluxbox tells no frame";
    ASSERT_NE(*frame, QMargins(3, 28, 3, 3)) << "the guess would pass for the frame told";

    const SmallerScreen screen;
    ASSERT_TRUE(screen.made()) << "xrandr could not make the screen smaller";
    const QPoint expected(512 - frame->right() - kMainClientSize.width(), frame->top());
    std::optional<QPoint> asked;
    EXPECT_TRUE(
        waitFor([&] { return (asked = askedPlace(app.mainWindow())) == expected; }, kSettleTimeout))
        << "the program asks for " << (asked ? asked->x() : -1) << "," << (asked ? asked->y() : -1)
        << ", not " << expected.x() << "," << expected.y();
}

}  // namespace
