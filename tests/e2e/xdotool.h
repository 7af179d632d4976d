#pragma once

#include <optional>

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// X's numbering of the mouse buttons.
enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

// The user's hands and eyes on the X server named by DISPLAY: xdotool, run
// once per request with plain arguments (no shell). Input goes through the
// XTEST extension, so the program sees real device events. Failures throw
// std::runtime_error.
class Xdotool {
public:
    // Ids of the windows of one process whose title matches the extended
    // regular expression; with onlyVisible, mapped windows only.
    QStringList findWindows(const QString& titlePattern, qint64 pid, bool onlyVisible) const;

    // Position on the screen and size of a window, as the X server has it.
    std::optional<QRect> geometry(const QString& window) const;
    // The title a window manager shows: the EWMH name where the window has
    // one, which may differ from the older name that findWindows matches.
    std::optional<QString> title(const QString& window) const;

    // Resizes the window as a user's tool does, through the window manager
    // where there is one, whatever size hints the window sets.
    void resizeWindow(const QString& window, QSize size) const;

    void moveMouse(QPoint screen) const;
    void press(MouseButton button) const;
    void release(MouseButton button) const;
    void click(MouseButton button) const;
    // Presses the keys of a combination ("shift+F10") and releases them in
    // turn, by their keycodes, so that the program sees the modifiers named
    // and no other (see KeyChord).
    void key(const QString& combination) const;
    // Gives the window the keyboard focus, as a window manager would, and
    // waits until it has it.
    void focus(const QString& window) const;
    void type(const QString& text) const;

private:
    struct Result {
        int exitCode = -1;
        QByteArray output;
    };

    Result run(const QStringList& arguments) const;
    void runOrThrow(const QStringList& arguments) const;
};
