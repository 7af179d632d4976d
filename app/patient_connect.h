#pragma once

#include <functional>
#include <memory>

#include <QString>

// A local X server refuses connections for a moment while it starts, and
// while it resets when its last client has left, though its socket is
// there. This tries `connect` once and, while that fails and `socketThere`
// says the server's socket exists, again after each `pause`, at most
// `retries` times more. The connection, or none.
std::shared_ptr<void> connectPatiently(const std::function<std::shared_ptr<void>()>& connect,
                                       const std::function<bool()>& socketThere,
                                       const std::function<void()>& pause, int retries);

// The file of the local socket on which the server of the given X display
// name listens ("/tmp/.X11-unix/X3" for ":3" or "unix:3.0"); empty for a
// server on another host and for a name that is not a display name.
QString localSocketOf(const QString& display);
