/*
 * Turns a signed pixel offset into a list of key presses, one axis after the other.
 */
#include "launch_keys.h"

#include <cstdlib>

QStringList arrowKeys(QPoint by)
{
    QStringList keys;
    auto along = [&](int pixels, const QString& less, const QString& more) {
        const QString& arrow = pixels < 0 ? less : more;
        // For -23 across this gives shift+Left twice, then Left three times.
        for (int n = 0; n < std::abs(pixels) / 10; ++n)
            keys << "shift+" + arrow;
        for (int n = 0; n < std::abs(pixels) % 10; ++n)
            keys << arrow;
    };
    along(by.x(), "Left", "Right");
    along(by.y(), "Up", "Down");
    return keys;
}
