#include "private_screen.h"

PrivateScreen::PrivateScreen(int& argc, char** argv)
{
    // Children started from here on (the program, xdotool) inherit these.
    qputenv("DISPLAY", display_.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // QTemporaryDir makes its folder readable by its owner only, as Qt asks.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeFolder_.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeFolder_.path().toLocal8Bit());
    connection_ = std::make_unique<QGuiApplication>(argc, argv);
}

PrivateScreen::~PrivateScreen() = default;
