#include "close_request.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <xcb/xcb.h>

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection connect()
{
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0)
        throw std::runtime_error("cannot connect to the X server for a close request");
    return connection;
}

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name)
{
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
    uint id = window.toUInt(&ok);
    if (!ok)
        throw std::runtime_error("not a window id: " + window.toStdString());
    return id;
}

}  // namespace

void requestClose(const QString& window)
{
    Connection connection = connect();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId(window);
    message.type = atom(connection.get(), "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection.get(), "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the
    // window's own client, which is what ICCCM asks of a close request.
    xcb_void_cookie_t sent =
        xcb_send_event_checked(connection.get(), 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&message));
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection.get(), sent), &std::free);
    if (error)
        throw std::runtime_error("the X server refused the close request for window " +
                                 window.toStdString());
}
