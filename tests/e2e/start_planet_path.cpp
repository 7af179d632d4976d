#include "start_planet_path.h"

#include <algorithm>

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
constexpr int kLightSlot = 2;

}  // namespace

StartPlanetPath::StartPlanetPath(int ticks)
{
    sim::BodyTable table;
    NoCanvas canvas;
    sim::buildStartScene(table, kWindow, kGravity);
    const sim::SweepContext context{kGravity, kWindow, canvas, [] {}};
    x_.push_back(table.mx[kLightSlot]);
    for (int tick = 1; tick <= ticks; ++tick) {
        sim::sweepBodies(table, context);
        x_.push_back(table.mx[kLightSlot]);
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
