/*
 * Replays the start-up scene through the simulation's own sweep and keeps the light body's x and
 * its angle about the heavy one. The constructor does all the simulating; the queries only read
 * the two vectors, where the index is the tick and entry 0 is the scene before any sweep. The
 * angle is kept as a running total, so that tickAt can search it and turns can subtract it.
 */
#include "start_planet_path.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "sim/body_sweep.h"
#include "sim/canvas.h"
#include "sim/start_scene.h"
#include "veltrisa_layout.h"

namespace {

class NoCanvas : public sim::Canvas {
public:
    void point(double, double, sim::Rgb) override {}
    void line(double, double, double, double, sim::Rgb) override {}
};

constexpr sim::Extent kWindow{kMainOuterTwips.width(), kMainOuterTwips.height()};
constexpr int kHeavySlot = 1;
constexpr int kLightSlot = 2;
constexpr double kTurn = 2 * std::numbers::pi;

// Anticlockwise on the screen, whose y goes down, from straight above.
double angleAbout(const sim::BodyTable& t)
{
    return std::atan2(-(t.my[kLightSlot] - t.my[kHeavySlot]), t.mx[kLightSlot] - t.mx[kHeavySlot]) -
           std::numbers::pi / 2;
}

}  // namespace

StartPlanetPath::StartPlanetPath(int ticks)
{
    sim::BodyTable table;
    NoCanvas canvas;
    sim::buildStartScene(table, kWindow, kGravity);
    const sim::SweepContext context{kGravity, kWindow, canvas, [] {}};
    x_.push_back(table.mx[kLightSlot]);
    turned_.push_back(angleAbout(table));
    for (int tick = 1; tick <= ticks; ++tick) {
        sim::sweepBodies(table, context);
        x_.push_back(table.mx[kLightSlot]);
        // The raw angle jumps once a turn, so only the shortest step from the last total is added:
        // after 1.55, a raw -4.70 differs by -6.25, which remainder makes 0.03. This holds while a
        // tick turns the body less than half a turn.
        turned_.push_back(turned_.back() +
                          std::remainder(angleAbout(table) - turned_.back(), kTurn));
    }
}

double StartPlanetPath::x(int tick) const
{
    return x_[static_cast<std::size_t>(std::clamp(tick, 0, static_cast<int>(x_.size()) - 1))];
}

double StartPlanetPath::side(int tick) const
{
    return 2 * x(tick) / kWindow.width - 1;
}

int StartPlanetPath::tickAt(double angle, int near) const
{
    std::optional<int> best;
    // The first target is the angle raised by whole turns to the path's start or later: with a
    // start of 0, -1.5 becomes 4.78.
    for (double target = angle + std::ceil((turned_.front() - angle) / kTurn) * kTurn;
         target <= turned_.back(); target += kTurn) {
        const int tick = static_cast<int>(std::lower_bound(turned_.begin(), turned_.end(), target) -
                                          turned_.begin());
        if (!best || std::abs(tick - near) < std::abs(*best - near))
            best = tick;
    }
    return best.value_or(0);
}

double StartPlanetPath::turns(int from, int to) const
{
    const int last = static_cast<int>(turned_.size()) - 1;
    return (turned_[static_cast<std::size_t>(std::clamp(to, 0, last))] -
            turned_[static_cast<std::size_t>(std::clamp(from, 0, last))]) /
           kTurn;
}
