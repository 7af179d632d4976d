#pragma once

#include <memory>

#include <QString>

struct CommandLine;

// What the display check found: the one line to print when no display
// answers, and otherwise the check's own connection to the X server, if it
// made one. That connection is to be held until Qt has made its own: a
// server whose only client leaves resets itself (a bare Xvfb does), and
// Qt's connection would wait for the reset.
struct DisplayCheck {
    QString missingMessage;
    std::shared_ptr<void> connection;
    // The platform plugin Qt is to start, where the program chose it; empty
    // to leave the choice to Qt.
    QByteArray platform;
};

// Chooses the platform where none was named (see platform_choice.h). Qt
// aborts inside the application object's constructor when its platform
// plugin cannot reach a display, with advice to reinstall. When the program
// is going to use X, this asks the X server first, as the plugin will. Where
// another platform was named (-platform, QT_QPA_PLATFORM) or Wayland was
// chosen, Qt decides, and the check finds nothing missing.
DisplayCheck checkDisplay(const CommandLine& line);

// The one line to print when Qt could start none of its platform plugins,
// whatever the platform was.
QString platformFailureMessage();

// Whether an installed font can draw the captions. Needs the GUI application.
bool canDrawJapanese();

// The warning to print when no font can.
QString missingFontMessage();
