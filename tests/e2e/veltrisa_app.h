#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "child_process.h"
#include "polled_shot.h"
#include "xdotool.h"

// The real program, started fresh on the private screen and ended as a user
// ends it: a close request to the main window, after which it must exit with
// status 0 within a bound. Everything about it is learnt from outside, as a
// user would: its windows by title, their geometry from the X server, their
// pictures from the screen, input through xdotool. Points passed in are pixels
// of the window's client area.
class VeltrisaApp {
public:
    // Long enough for what the program shows within a few seconds, on a busy
    // machine too.
    static constexpr std::chrono::milliseconds kShotTimeout{10000};

    // Long enough for a sanitized build to run its leak check at exit.
    static constexpr std::chrono::milliseconds kExitTimeout{30000};

    // Waits until the main window is shown; throws std::runtime_error when it
    // does not come. The environment's entries ("QT_SCALE_FACTOR=1.5") are
    // added to the program's; the arguments are the program's command line.
    explicit VeltrisaApp(const QStringList& environment = {}, const QStringList& arguments = {});
    // Quits, unless that was done already; a program that does not end
    // cleanly fails the running test.
    ~VeltrisaApp();

    VeltrisaApp(const VeltrisaApp&) = delete;
    VeltrisaApp& operator=(const VeltrisaApp&) = delete;

    // Closes the main window as a window manager's close box does and waits
    // for the program to exit. Nothing when it exited with status 0;
    // otherwise what went wrong, and a program that did not exit is killed.
    std::optional<std::string> quit();

    qint64 pid() const { return program_.pid(); }

    // The main window's X id, for reading its properties.
    QString mainWindow() const { return mainWindow_; }
    // The main window's client area on the screen.
    QRect mainArea() const { return mainArea_; }
    // Titles as a window manager shows them; nothing while the window is
    // not shown.
    std::optional<QString> mainTitle() const;
    std::optional<QString> panelTitle() const;
    // The delete question bears the program's name, like the main window.
    std::optional<QString> questionTitle() const;
    QImage grabMain() const;
    // Pictures of the main window taken until one meets the condition.
    PolledShot grabMainUntil(const std::function<bool(const QImage&)>& condition,
                             std::chrono::milliseconds timeout = kShotTimeout) const;

    void pressOnMain(MouseButton button, QPoint at) const;
    void moveOnMain(QPoint to) const;
    void release(MouseButton button) const;
    // Press at one point, move there in a few steps, release.
    void drag(MouseButton button, QPoint from, QPoint to) const;
    void clickOnMain(MouseButton button, QPoint at) const;

    // The settings panel's client area on the screen; nothing while hidden.
    std::optional<QRect> panelArea() const;
    // Right click on an empty part of the main window and wait for the
    // panel; throws std::runtime_error when it does not show.
    QRect openPanel() const;
    // The same with a key pressed while the mouse rests over that part.
    QRect openPanelByKey(const QString& keysym) const;
    // Throw std::runtime_error while the panel is hidden.
    QImage grabPanel() const;
    QImage grabMinimap() const;
    PolledShot grabMinimapUntil(const std::function<bool(const QImage&)>& condition,
                                std::chrono::milliseconds timeout = kShotTimeout) const;
    void clickOnPanel(QPoint at) const;
    // Clicks the mass list's first row, then goes down with the arrow key;
    // rows count from 1, as slots do.
    void selectRow(int row) const;

    // Goes to the window with the keyboard focus.
    void pressKey(const QString& keysym) const;
    // The pointer off the main window, and the keyboard focus on it.
    void focusMainForTheKeysAlone() const;
    void typeText(const QString& text) const;

private:
    QRect waitForPanel(const char* what) const;
    QRect shownPanelArea() const;
    std::optional<QString> panelWindow() const;
    std::optional<QString> questionWindow() const;
    std::optional<QRect> areaOf(const std::optional<QString>& window) const;
    std::optional<QString> titleOf(const std::optional<QString>& window) const;

    ChildProcess program_;
    Xdotool xdotool_;
    QString mainWindow_;
    QRect mainArea_;
    bool quit_ = false;
};
