#pragma once

#include <QIcon>

// The program's icon, a heavy white body with a light red one on its orbit,
// at every size that is installed into the icon theme. The pictures are
// the PNGs of data/icons, rendered from the one SVG there, compiled in as
// the pixels the build decoded from them.
QIcon applicationIcon();
