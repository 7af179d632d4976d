#pragma once

#include "body_table.h"
#include "canvas.h"

// Light bodies are red, whitening linearly until mass 100 and white beyond.
Rgb massColour(Mass m);
