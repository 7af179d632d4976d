// The main window on an X server of its own, as a window manager minimises
// and restores it: unmapped, it goes on ticking; mapped again, the first
// frame the server shows must be the window's whole image, not the copy Qt
// kept from before the unmap.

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
TEST(MainWindowOnX, AfterAnUnmapAndAMapItShowsExactlyItsImage)
{
    XvfbDisplay display;
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    char name[] = "ui_x11_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    WindowManager manager(display.name());
    ASSERT_TRUE(manager.connected());

    Form1 f(TimerMode::Manual);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    tick(f, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(f) == f.drawing(); }, kWaitMs));

    manager.unmap(f.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.windowHandle()->isExposed(); }, kWaitMs));
    tick(f, 40);

    manager.map(f.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.windowHandle()->isExposed(); }, kWaitMs));
    // No tick follows: what shows now is what the map brought.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(f) == f.drawing(); }, kWaitMs))
        << "stale pixels after the map";
}

}  // namespace
