#pragma once

#include <optional>

#include <QString>
#include <QTemporaryDir>

#include "child_process.h"

// A Wayland session for one test: weston on its headless backend, with
// XWayland beside it, in a runtime folder of its own, so that no compositor
// of the developer's own desktop is touched. Weston starts XWayland when the
// first X client connects. Ended with SIGTERM and waited for, so that it
// removes its sockets and lock files itself.
class WestonSession {
public:
    // Waits until weston listens for both kinds of client; throws
    // std::runtime_error when it does not.
    WestonSession();

    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // For XDG_RUNTIME_DIR and WAYLAND_DISPLAY.
    QString runtimeFolder() const { return runtime_.path(); }
    QString waylandDisplay() const { return QStringLiteral("wayland-veltrisa"); }
    // For DISPLAY: XWayland's display, for instance ":1".
    const QString& xDisplay() const { return xDisplay_; }

private:
    QString logFile() const;
    QString readXDisplay() const;

    // The folder goes after weston has ended and taken its sockets away.
    QTemporaryDir runtime_;
    std::optional<ChildProcess> weston_;
    QString xDisplay_;
};
