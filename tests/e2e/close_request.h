#pragma once

#include <QString>

// Asks the client that owns the window to close it, as a window manager's
// close box does: an ICCCM WM_DELETE_WINDOW message, sent on a connection of
// its own to the X server named by DISPLAY. xdotool can only destroy a window
// or kill its client, which a user's close never does. Throws
// std::runtime_error when the server cannot be reached or the id is not a
// window id.
void requestClose(const QString& window);
