#include "close_request.h"

#include "x_connection.h"

void requestClose(const QString& window)
{
    using namespace xconnection;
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
    send(connection.get(), message.window, XCB_EVENT_MASK_NO_EVENT, message,
         "the X server refused the close request for window " + window.toStdString());
}
