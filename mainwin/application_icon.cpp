#include "mainwin/application_icon.h"

QIcon applicationIcon()
{
    QIcon icon;
    // The build hands over the sizes listed in data/icons/sizes.txt.
    for (int size : {VELTRISA_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/veltrisa-%1.png").arg(size), QSize(size, size));
    return icon;
}
