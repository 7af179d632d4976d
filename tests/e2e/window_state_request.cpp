#include "window_state_request.h"

#include "x_connection.h"

namespace {

// _NET_WM_STATE's action that adds the states named.
constexpr uint32_t kAddState = 1;
// The message comes from a pager or a user's tool, not the application.
constexpr uint32_t kFromAUser = 2;

}  // namespace

void requestMaximise(const QString& window)
{
    using namespace xconnection;
    Connection connection = connect();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId(window);
    message.type = atom(connection.get(), "_NET_WM_STATE");
    message.data.data32[0] = kAddState;
    message.data.data32[1] = atom(connection.get(), "_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom(connection.get(), "_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = kFromAUser;
    // EWMH: the window manager hears it on the root window.
    send(connection.get(), screen->root,
         XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, message,
         "the X server refused the maximise request for window " + window.toStdString());
}
