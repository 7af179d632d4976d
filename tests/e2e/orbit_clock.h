#pragma once

#include <optional>

#include "veltrisa_app.h"

// The light start-up body as the program's own clock: it keeps a steady
// speed on its circle, so where it is on the screen counts the ticks since
// the start, whatever the machine's load.
class OrbitClock {
public:
    explicit OrbitClock(const VeltrisaApp& app) : app_(app) {}

    // Ticks a whole orbit takes.
    static double period();

    // The ticks since the start nearest to an estimate, as the body's angle
    // about the centre tells them up to whole orbits; nothing when it was
    // not found near its orbit within the program's shot timeout. Over
    // orbits the steps of the simulation take it a few pixels off the
    // circle, which changes its angular speed by far less.
    std::optional<double> ticksNear(double estimate) const;

private:
    const VeltrisaApp& app_;
};
