#pragma once

#include <QString>

// Asks the window manager to maximise a window both ways, as a maximise
// button or a key binding of the window manager does (an EWMH _NET_WM_STATE
// message to the root window). Throws std::runtime_error when the X server
// cannot be reached.
void requestMaximise(const QString& window);
