#pragma once

#include "sim/body_table.h"
#include "sim/canvas.h"

namespace sim {

// Light bodies are red, whitening linearly until mass 100 and white beyond.
Rgb massColour(Mass m);

}  // namespace sim
