#pragma once

#include <optional>

#include "start_orbit.h"
#include "veltrisa_app.h"

// The light start-up body as the program's own clock: it keeps a steady
// speed on its circle, so where it is on the screen counts the ticks since
// the start, whatever the machine's load.
class OrbitClock {
public:
    explicit OrbitClock(const VeltrisaApp& app) : app_(app) {}

    // Ticks a whole orbit takes.
    static double period();

    // The ticks since the start nearest to an estimate, as the body's place
    // tells them up to whole orbits; nothing when it was not found on its
    // orbit within the program's shot timeout.
    std::optional<double> ticksNear(double estimate) const;

private:
    const VeltrisaApp& app_;
    const StartOrbit orbit_ = StartOrbit::onMainWindow();
};
