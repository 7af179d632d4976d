#include "mainwin/application_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// The pixels the build decoded from data/icons, read in place from the
// program's resources; none is decoded at start.
QPixmap iconPixels(int size)
{
    QResource pixels(QStringLiteral(":/icons/veltrisa-%1.argb").arg(size));
    if (!pixels.isValid() || pixels.size() != 4LL * size * size)
        return {};
    return QPixmap::fromImage(
        QImage(pixels.data(), size, size, 4 * size, QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

QIcon applicationIcon()
{
    QIcon icon;
    // The build hands over the sizes listed in data/icons/sizes.txt.
    for (int size : {VELTRISA_ICON_SIZES}) {
        QPixmap pixmap = iconPixels(size);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}
