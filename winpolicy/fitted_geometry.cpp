#include "winpolicy/fitted_geometry.h"

#include <algorithm>

namespace {

// The start of a span of the given length, moved into [areaStart, areaEnd)
// as little as possible; the start wins when the span is longer.
int fittedStart(int start, int length, int areaStart, int areaEnd)
{
    return std::max(areaStart, std::min(start, areaEnd - length));
}

}  // namespace

QRect fittedClientGeometry(QRect client, QRect available, QMargins frame)
{
    if (available.isEmpty())
        return client;
    // A frame that leaves no room for a client on the whole area is none a
    // window manager draws; another client may have written it.
    if (frame.left() + frame.right() >= available.width() ||
        frame.top() + frame.bottom() >= available.height())
        frame = kGuessedFrame;
    const QRect outer = client.marginsAdded(frame);
    int left = fittedStart(outer.left(), outer.width(), available.left(),
                           available.left() + available.width());
    int top = fittedStart(outer.top(), outer.height(), available.top(),
                          available.top() + available.height());
    return client.translated(left - outer.left(), top - outer.top());
}
