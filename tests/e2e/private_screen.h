#pragma once

#include <memory>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "xvfb_display.h"

// A private X server and this process's own connection to it, through which
// the screen is read. The connection can only be made once the server is up
// and DISPLAY names it; it goes before the server does.
class PrivateScreen {
public:
    // argc must outlive this object, as for any Qt application.
    PrivateScreen(int& argc, char** argv);
    ~PrivateScreen();

    PrivateScreen(const PrivateScreen&) = delete;
    PrivateScreen& operator=(const PrivateScreen&) = delete;

private:
    XvfbDisplay display_;
    // Qt wants a runtime folder of the user's own; CI runners often have none.
    QTemporaryDir runtimeFolder_;
    std::unique_ptr<QGuiApplication> connection_;
};
