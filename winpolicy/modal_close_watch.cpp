#include "winpolicy/modal_close_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include "winpolicy/x_connection.h"

ModalCloseWatch::ModalCloseWatch(QWidget& window) : window_(&window)
{
    xcb_connection_t* connection = applicationXConnection();
    if (!connection)
        return;
    atoms_ = {.protocols = internAtom(connection, "WM_PROTOCOLS"),
              .deleteWindow = internAtom(connection, "WM_DELETE_WINDOW")};
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void ModalCloseWatch::useAtoms(Atoms atoms)
{
    atoms_ = atoms;
    // Installing twice changes nothing: Qt keeps one entry for a filter.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ModalCloseWatch::~ModalCloseWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ModalCloseWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !window_ || !QGuiApplication::modalWindow() ||
        !isCloseRequest(message))
        return false;
    window_->close();
    return true;
}

bool ModalCloseWatch::isCloseRequest(const void* event) const
{
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(event);
    // A window not yet made on the server has no id, and no message for it.
    const WId id = window_->internalWinId();
    return id != 0 && client->window == id && client->format == 32 &&
           client->type == atoms_.protocols && client->data.data32[0] == atoms_.deleteWindow;
}
