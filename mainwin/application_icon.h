#pragma once

#include <QIcon>

// The program's icon, a heavy white body with a light red one on its orbit,
// at every size that is installed into the icon theme. The pictures are
// compiled in from data/icons, rendered from the one SVG there.
QIcon applicationIcon();
