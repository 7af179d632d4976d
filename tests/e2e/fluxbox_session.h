#pragma once

#include <QTemporaryDir>

#include "child_process.h"

// fluxbox on the private X server while this object lives: a reparenting
// window manager that draws a frame, sets _NET_FRAME_EXTENTS and, unlike most,
// resizes a window against its fixed-size hints when asked to. It keeps its
// settings in a home folder of its own, so the developer's are never read.
class FluxboxSession {
public:
    // Waits until fluxbox manages the screen; throws std::runtime_error when
    // it does not.
    FluxboxSession();

private:
    QTemporaryDir home_;
    ChildProcess fluxbox_;
};
