#pragma once

#include <QString>

struct CommandLine;

// Qt aborts inside the application object's constructor when its platform
// plugin cannot reach a display, with advice to reinstall. When the program
// is going to use X (Qt's xcb plugin, the default here), this asks the X
// server first, as the plugin will, and returns the one line to print when
// none answers. Where another platform was chosen (-platform,
// QT_QPA_PLATFORM) or a Wayland compositor may serve, Qt decides, and the
// answer is empty.
QString missingDisplayMessage(const CommandLine& line);

// The one line to print when Qt could start none of its platform plugins,
// whatever the platform was.
QString platformFailureMessage();

// Whether an installed font can draw the captions. Needs the GUI application.
bool canDrawJapanese();

// The warning to print when no font can.
QString missingFontMessage();
