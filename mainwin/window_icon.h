#pragma once

#include <QIcon>

// The main window's icon: a white sun and a red body on its orbit, 32 by 32
// pixels in the 16 colours of the classic palette.
QIcon makeWindowIcon();
