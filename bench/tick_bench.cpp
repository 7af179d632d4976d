#include <benchmark/benchmark.h>

#include <cmath>

#include "sim/body_sweep.h"

namespace {

class NullCanvas : public sim::Canvas {
public:
    void point(double, double, sim::Rgb) override {}
    void line(double, double, double, double, sim::Rgb) override {}
};

// Bodies in the first slots, on a wide ring, that neither merge nor leave
// during the run; fifty is the worst case of the tick's double loop.
sim::BodyTable ring(int bodies)
{
    sim::BodyTable t;
    for (int k = sim::kFirstSlot; k < sim::kFirstSlot + bodies; ++k) {
        double angle = k * 2 * 3.14159265 / bodies;
        t.m[k] = 1;
        t.mx[k] = 3800 + 3000 * std::cos(angle);
        t.my[k] = 3800 + 3000 * std::sin(angle);
    }
    return t;
}

void sweepRing(benchmark::State& state, int bodies)
{
    NullCanvas canvas;
    sim::BodyTable start = ring(bodies);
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

void BM_SweepFiftyBodies(benchmark::State& state)
{
    sweepRing(state, sim::kLastSlot);
}
BENCHMARK(BM_SweepFiftyBodies);

// Fewer bodies, as merges and departures leave a sky: 46 is where the
// 50-body scene of the measurements ends its window, 2 the start-up scene.
void BM_SweepFewerBodies(benchmark::State& state)
{
    sweepRing(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SweepFewerBodies)->Arg(46)->Arg(25)->Arg(2);

}  // namespace
