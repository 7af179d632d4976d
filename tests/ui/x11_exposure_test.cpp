// The main window on an X server of its own, as a window manager minimises
// and restores it: unmapped, it goes on ticking, or sleeps and catches up;
// mapped again, the first frame the server shows must be the window's whole
// image, not the copy Qt kept from before the unmap.

#include <optional>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "mainwin/form1.h"
#include "xvfb_display.h"

namespace {

constexpr int kWaitMs = 5000;

QImage onScreen(QWidget& w)
{
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A second client of the server, as a window manager is.
class WindowManager {
public:
    explicit WindowManager(const QString& display)
        : c_(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
    }
    ~WindowManager() { xcb_disconnect(c_); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool connected() const { return !xcb_connection_has_error(c_); }
    void unmap(WId w)
    {
        xcb_unmap_window(c_, static_cast<xcb_window_t>(w));
        xcb_flush(c_);
    }

    void map(WId w)
    {
        xcb_map_window(c_, static_cast<xcb_window_t>(w));
        xcb_flush(c_);
    }

private:
    xcb_connection_t* c_;
};

void tick(Form1& f, int ticks)
{
    for (int k = 0; k < ticks; ++k) {
        f.Timer1_Timer();
        QCoreApplication::processEvents();
    }
}

// The server and the application are made here, not in main, so that
// listing the tests starts no server.
class MainWindowOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("DISPLAY", display.name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        app.emplace(argc, argv);
        manager.emplace(display.name());
        ASSERT_TRUE(manager->connected());
    }

    XvfbDisplay display;
    int argc = 1;
    char name[12] = "ui_x11_test";
    char* argv[2] = {name, nullptr};
    std::optional<QApplication> app;
    std::optional<WindowManager> manager;
};

TEST_F(MainWindowOnX, AfterAnUnmapAndAMapItShowsExactlyItsImage)
{
    Form1 f(TimerMode::Manual);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    tick(f, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(f) == f.drawing(); }, kWaitMs));

    manager->unmap(f.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.windowHandle()->isExposed(); }, kWaitMs));
    tick(f, 40);

    manager->map(f.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.windowHandle()->isExposed(); }, kWaitMs));
    // No tick follows: what shows now is what the map brought.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(f) == f.drawing(); }, kWaitMs))
        << "stale pixels after the map";
}

// Asleep while unmapped, it runs the ticks that came due as it is mapped
// again, before the first frame: that frame shows the very image of a
// window that ticked all along.
TEST_F(MainWindowOnX, AfterASleepUnmappedItShowsTheImageOfRealTimeTicking)
{
    UiTime now;
    Form1 f(TimerMode::Manual, {}, [&] { return now; });
    Form1 live(TimerMode::Manual);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    tick(f, 10);
    tick(live, 50);

    manager->unmap(f.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.pacedTimers().isAsleep(); }, kWaitMs));
    now += std::chrono::milliseconds(405);

    manager->map(f.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.windowHandle()->isExposed(); }, kWaitMs));
    EXPECT_EQ(f.Timer1().heldTimeouts(), 40);
    EXPECT_EQ(f.drawing(), live.drawing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(f) == live.drawing(); }, kWaitMs))
        << "the first frame after the map is not the live image";
}

}  // namespace
