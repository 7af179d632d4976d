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

private:
    std::vector<double> x_;
};
