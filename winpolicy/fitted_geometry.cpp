#include "winpolicy/fitted_geometry.h"

#include <algorithm>

#include "winsys/geometry.h"

namespace {

QRect frameAround(QRect client)
{
    return client.adjusted(-kFramePixels, -(kFramePixels + kTitleBarPixels), kFramePixels,
                           kFramePixels);
}

// The start of a span of the given length, moved into [areaStart, areaEnd)
// as little as possible; the start wins when the span is longer.
int fittedStart(int start, int length, int areaStart, int areaEnd)
{
    return std::max(areaStart, std::min(start, areaEnd - length));
}

}  // namespace

QRect fittedClientGeometry(QRect client, QRect available)
{
    if (available.isEmpty())
        return client;
    QRect frame = frameAround(client);
    int left = fittedStart(frame.left(), frame.width(), available.left(),
                           available.left() + available.width());
    int top = fittedStart(frame.top(), frame.height(), available.top(),
                          available.top() + available.height());
    return client.translated(left - frame.left(), top - frame.top());
}
