#pragma once

#include <QString>

#include "child_process.h"

// A private X server for one run, so that nothing on the developer's own
// desktop is touched and parallel runs never share a screen. There is no
// window manager on it: a window's geometry is its client area. It is ended
// with SIGTERM and waited for, so that it leaves nothing behind in /tmp.
class XvfbDisplay {
public:
    // Starts the server and waits until it accepts clients; throws
    // std::runtime_error when it does not come up.
    XvfbDisplay();

    // The display name for DISPLAY, for instance ":3".
    const QString& name() const { return name_; }

    qint64 pid() const { return server_.pid(); }

private:
    ChildProcess server_;
    QString name_;
};
