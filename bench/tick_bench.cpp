#include <benchmark/benchmark.h>

#include <cmath>

#include "sim/body_sweep.h"

namespace {

class NullCanvas : public sim::Canvas {
public:
    void point(double, double, sim::Rgb) override {}
    void line(double, double, double, double, sim::Rgb) override {}
};

// Fifty bodies on a wide ring that neither merge nor leave during the run:
// the worst case of the tick's double loop.
sim::BodyTable fullRing()
{
    sim::BodyTable t;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        double angle = k * 2 * 3.14159265 / sim::kLastSlot;
        t.m[k] = 1;
        t.mx[k] = 3800 + 3000 * std::cos(angle);
        t.my[k] = 3800 + 3000 * std::sin(angle);
    }
    return t;
}

void BM_SweepFiftyBodies(benchmark::State& state)
{
    NullCanvas canvas;
    sim::BodyTable start = fullRing();
    sim::BodyTable t = start;
    int ticks = 0;
    for (auto _ : state) {
        sim::sweepBodies(t, {100, sim::Extent{7695, 7785}, canvas, [] {}});
        if (++ticks == 100) {
            t = start;
            ticks = 0;
        }
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_SweepFiftyBodies);

}  // namespace
