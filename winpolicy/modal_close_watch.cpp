#include "winpolicy/modal_close_watch.h"

#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace {

std::uint32_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

xcb_connection_t* xConnection()
{
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

}  // namespace

ModalCloseWatch::ModalCloseWatch(QWidget& window) : window_(&window)
{
    xcb_connection_t* connection = xConnection();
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
