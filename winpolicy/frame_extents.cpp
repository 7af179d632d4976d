#include "winpolicy/frame_extents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "winpolicy/x_connection.h"

namespace {

// Device pixels of the frame as logical pixels, never fewer than it covers.
// Any client may write the property: a side beyond the largest window Qt
// makes is taken as that, so that the sums of sides stay ints.
int logical(std::uint32_t devicePixels, qreal ratio)
{
    return static_cast<int>(std::min(std::ceil(devicePixels / ratio), double{QWIDGETSIZE_MAX}));
}

}  // namespace

FrameExtents::FrameExtents(const QWidget& window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed))
{
    xcb_connection_t* connection = applicationXConnection();
    if (!connection)
        return;
    atom_ = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (atom_ != XCB_ATOM_NONE)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtents::~FrameExtents()
{
    if (atom_ != XCB_ATOM_NONE && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<QMargins> FrameExtents::margins() const
{
    xcb_connection_t* connection = applicationXConnection();
    const WId id = window_.internalWinId();
    if (!connection || atom_ == XCB_ATOM_NONE || id == 0)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(id), atom_, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return marginsOf({e[0], e[1], e[2], e[3]}, window_.devicePixelRatioF());
}

// Left, right, top, bottom is the property's order; QMargins takes the top
// second.
QMargins FrameExtents::marginsOf(const std::array<std::uint32_t, 4>& e, qreal ratio)
{
    return QMargins(logical(e[0], ratio), logical(e[2], ratio), logical(e[1], ratio),
                    logical(e[3], ratio));
}

bool FrameExtents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    if ((generic->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    const WId id = window_.internalWinId();
    if (id != 0 && property->window == id && property->atom == atom_)
        changed_();
    return false;
}
