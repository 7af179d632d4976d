#include "application_icon.h"

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/veltrisa-%1.png").arg(size), QSize(size, size));
    return icon;
}
