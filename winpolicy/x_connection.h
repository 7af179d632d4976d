#pragma once

#include <cstdint>

#include <xcb/xcb.h>

// The running application's own connection to the X server, for what Qt
// does not tell of the window manager; none on other platforms.
xcb_connection_t* applicationXConnection();

// The atom the X server gives `name`, made if it has none yet; none when
// the server does not answer.
std::uint32_t internAtom(xcb_connection_t* connection, const char* name);
