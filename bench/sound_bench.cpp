#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sim/body_sweep.h"
#include "sim/start_scene.h"
#include "sound/sky_synth.h"

namespace {

constexpr sim::Extent kWindow{7695, 7785};
constexpr int kTickFrames = sound::kSampleRate / 100;
constexpr int kTicks = 500;

class NullCanvas : public sim::Canvas {
public:
    void point(double, double, sim::Rgb) override {}
    void line(double, double, double, double, sim::Rgb) override {}
};

// Fifty bodies on a ring that slowly falls in on itself.
sim::BodyTable fiftyBodies()
{
    sim::BodyTable t;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        double angle = k * 2 * std::numbers::pi / sim::kLastSlot;
        t.m[k] = 1 + k % 5;
        t.mx[k] = 3800 + 3000 * std::cos(angle);
        t.my[k] = 3800 + 3000 * std::sin(angle);
    }
    return t;
}

// Snapshots of successive ticks, made beforehand so that only the sound is
// timed; every twentieth tick also has a launch, a merge and an exit.
std::vector<sound::SkySnapshot> ticksOf(sim::BodyTable table, bool withEvents)
{
    NullCanvas canvas;
    std::vector<sound::SkySnapshot> ticks(kTicks);
    sound::SkySnapshot sky;
    sky.window = kWindow;
    for (int t = 0; t < kTicks; ++t) {
        sim::sweepBodies(table, {sky.G, kWindow, canvas, [] {}});
        sky.tick = static_cast<std::uint64_t>(t);
        sky.table = table;
        if (withEvents && t % 20 == 0) {
            ++sky.launches;
            ++sky.merges;
            sky.mergedMass = 10;
            ++sky.exits;
        }
        ticks[static_cast<std::size_t>(t)] = sky;
    }
    return ticks;
}

// One tick of sound: hearing the newest snapshot and rendering 10 ms.
void renderTicks(benchmark::State& state, const std::vector<sound::SkySnapshot>& ticks)
{
    sound::SkySynth synth;
    std::vector<float> out(2 * kTickFrames);
    std::size_t t = 0;
    for (auto _ : state) {
        synth.hear(ticks[t]);
        synth.render(out.data(), kTickFrames);
        benchmark::DoNotOptimize(out.data());
        t = (t + 1) % ticks.size();
    }
}

void BM_SoundStartUpScene(benchmark::State& state)
{
    sim::BodyTable table;
    sim::buildStartScene(table, kWindow, 100);
    renderTicks(state, ticksOf(table, false));
}
BENCHMARK(BM_SoundStartUpScene);

void BM_SoundFiftyBodiesWithEvents(benchmark::State& state)
{
    renderTicks(state, ticksOf(fiftyBodies(), true));
}
BENCHMARK(BM_SoundFiftyBodiesWithEvents);

}  // namespace
