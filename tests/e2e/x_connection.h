#pragma once

#include <memory>
#include <string>

#include <QString>

#include <xcb/xcb.h>

// The few pieces of libxcb that the harness's own requests to the X server
// share: a connection to the server named by DISPLAY, atoms by name and
// window ids as xdotool prints them. Failures throw std::runtime_error.
namespace xconnection {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection connect();
xcb_atom_t atom(xcb_connection_t* connection, const std::string& name);
xcb_window_t windowId(const QString& window);
// Sends the event and waits for the server to take it; throws with the
// message when it refuses.
void send(xcb_connection_t* connection, xcb_window_t destination, uint32_t eventMask,
          const xcb_client_message_event_t& message, const std::string& refused);

}  // namespace xconnection
