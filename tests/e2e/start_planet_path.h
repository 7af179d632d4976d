#pragma once

#include <vector>

// Where the light body of the start-up scene is, tick by tick, as the
// simulation core itself moves it: the same scene, the same window, the
// same sweep, run here with nothing drawn.
class StartPlanetPath {
public:
    explicit StartPlanetPath(int ticks);

    // Twips from the window's left edge after so many ticks; ticks past the
    // end of the path stay at its end.
    double x(int tick) const;
    // The same as a side: -1 the left edge, 0 the middle, 1 the right edge.
    double side(int tick) const;

    // The tick nearest to `near` at which the light body's angle about the
    // heavy one, anticlockwise on the screen from straight above it, is
    // `angle` up to whole turns (as OrbitClock reads it).
    int tickAt(double angle, int near) const;
    // Whole and part turns about the heavy body between two ticks.
    double turns(int from, int to) const;

private:
    std::vector<double> x_;
    // Since the start, counting whole turns: it only grows.
    std::vector<double> turned_;
};
