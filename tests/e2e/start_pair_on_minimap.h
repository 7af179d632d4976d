#pragma once

#include <QRgb>

#include "polled_shot.h"
#include "veltrisa_app.h"

// Takes pictures of the open panel's minimap until it shows the heavy
// start-up body in one colour at its place and the light one on its orbit
// in another, each alone in its colour. The minimap is redrawn every second
// and on every selection, so a few seconds cover a busy machine.
PolledShot minimapShowingStartPair(const VeltrisaApp& app, QRgb heavyColour, QRgb lightColour);
