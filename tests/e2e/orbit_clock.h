#pragma once

#include <optional>

#include "veltrisa_app.h"

// The light start-up body as the program's own clock: it goes round the
// heavy one at a pace the simulation fixes, so its angle about the heavy
// body on the screen tells how many ticks have run (StartPlanetPath turns
// one into the other), whatever the machine's load. The angle, not the
// place on a fixed circle: the pair drifts left, by the light body's first
// push, about 8 px an orbit.
class OrbitClock {
public:
    explicit OrbitClock(const VeltrisaApp& app) : app_(app) {}

    // Radians a tick at the start, near enough for "so many ticks more".
    static double radiansPerTick();

    // Anticlockwise on the screen from straight above the heavy body, in
    // (-pi, pi]; nothing when the light body was not found near its orbit
    // within the program's shot timeout.
    std::optional<double> angle() const;

private:
    const VeltrisaApp& app_;
};
