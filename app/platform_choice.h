#pragma once

#include <QString>

struct CommandLine;

// What the program finds where it is started, as far as the choice of Qt's
// platform plugin goes.
struct Session {
    // -platform, else QT_QPA_PLATFORM; empty when neither names one.
    QString platform;
    // DISPLAY or -display names an X server (XWayland in a Wayland session).
    bool xServer = false;
    // WAYLAND_DISPLAY is set, or the compositor's default socket is in
    // XDG_RUNTIME_DIR, where the Wayland client library looks for it.
    bool waylandCompositor = false;
    // Qt's Wayland platform plugin is installed where Qt looks for it.
    bool waylandPlugin = false;
};

enum class PlatformChoice {
    // A platform was named: Qt starts that one.
    AsAsked,
    // X, also in a Wayland session: windows go where they are put there,
    // while a compositor places native Wayland windows as it likes.
    X,
    // A Wayland session with no X server, natively.
    Wayland,
    // A Wayland session with no X server and no plugin to reach the
    // compositor: the program cannot start.
    WaylandPluginMissing,
};

PlatformChoice choosePlatform(const Session& session);

// Reads the environment and the command line. The installed plugins are
// looked at only where the choice depends on them.
Session readSession(const CommandLine& line);

// Whether one of the platform plugins that Qt would find answers to the
// given name.
bool platformPluginInstalled(const QString& name);

// The line to print for PlatformChoice::WaylandPluginMissing.
QString waylandPluginMissingMessage();
