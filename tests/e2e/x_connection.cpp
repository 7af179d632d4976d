/*
 * Wraps single libxcb requests so that replies and errors are freed on every path and failures
 * become exceptions. Each call that asks the server something waits for its answer before
 * returning.
 */
#include "x_connection.h"

#include <cstdlib>
#include <stdexcept>

namespace xconnection {

Connection connect()
{
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    // xcb_connect returns an object even on failure, so the error state is tested, not the
    // pointer; the throw still disconnects it.
    if (xcb_connection_has_error(connection.get()) != 0)
        throw std::runtime_error("cannot connect to the X server");
    return connection;
}

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name)
{
    // The 0 makes the server create the atom when it does not exist yet.
    xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        throw std::runtime_error("the X server did not name the atom " + name);
    return reply->atom;
}

xcb_window_t windowId(const QString& window)
{
    bool ok = false;
    // Base 10 only: "26" is taken, "0x1a" throws.
    uint id = window.toUInt(&ok);
    if (!ok)
        throw std::runtime_error("not a window id: " + window.toStdString());
    return id;
}

void send(xcb_connection_t* connection, xcb_window_t destination, uint32_t eventMask,
          const xcb_client_message_event_t& message, const std::string& refused)
{
    xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, destination, eventMask,
                                                    reinterpret_cast<const char*>(&message));
    // The check waits for the server, so the caller may disconnect right afterwards without losing
    // the event.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, sent), &std::free);
    if (error)
        throw std::runtime_error(refused);
}

}  // namespace xconnection
