#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>
#include <QListWidget>

#include "bench_scenes.h"
#include "form1.h"
#include "form2.h"

namespace {

// Long enough to show a steady state, short enough that the ring stays as
// launched; then the window starts afresh, outside the timing.
constexpr int kTicksPerScene = 1000;

std::unique_ptr<Form1> fiftyBodies(bool shown)
{
    auto f = std::make_unique<Form1>(TimerMode::Manual);
    launchRing(*f);
    if (shown) {
        f->show();
        QCoreApplication::processEvents();
    }
    return f;
}

// The whole tick of 50 bodies: every pull, and each body erased and drawn
// again in the window's image. The window is hidden, so no paint follows.
void BM_TickFiftyBodies(benchmark::State& state)
{
    std::unique_ptr<Form1> f = fiftyBodies(false);
    int ticks = 0;
    for (auto _ : state) {
        f->Timer1_Timer();
        if (++ticks == kTicksPerScene) {
            state.PauseTiming();
            f = fiftyBodies(false);
            ticks = 0;
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = countBodies(*f);
}
BENCHMARK(BM_TickFiftyBodies);

// The same tick on a shown window, with the repaint it asks for handled
// before the next: drawing, the update and the paint (offscreen platform).
void BM_TickFiftyBodiesAndPaint(benchmark::State& state)
{
    std::unique_ptr<Form1> f = fiftyBodies(true);
    int ticks = 0;
    for (auto _ : state) {
        f->Timer1_Timer();
        QCoreApplication::processEvents();
        if (++ticks == kTicksPerScene) {
            state.PauseTiming();
            f = fiftyBodies(true);
            ticks = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TickFiftyBodiesAndPaint);

// The start-up scene's tick with its paint: two bodies.
void BM_TickStartSceneAndPaint(benchmark::State& state)
{
    Form1 f(TimerMode::Manual);
    f.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        f.Timer1_Timer();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TickStartSceneAndPaint);

// Slot 1 holds the heavy body; the other 49 slots get bodies at rest within
// a few twips of it, so slot 1's turn absorbs all 49 and the mass list is
// relisted after each. The start-up planet is deleted through the panel so
// that its slot joins the cluster.
void deletePlanet(Form1& f)
{
    Form2& panel = f.panel();
    panel.deleteQuestion = [](const QString&) { return true; };
    panel.List1->setCurrentRow(1);
    panel.Command3_Click();
    panel.List1->clearSelection();
}

void gatherAroundHeavyBody(Form1& f)
{
    double cx = f.getmx(1);
    double cy = f.getmy(1);
    for (int k = 0; k < kLastSlot - 1; ++k)
        launchBody(f, cx + k % 7 - 3, cy + k / 7 - 3, 0, 0);
}

// Arg: 0 with the panel hidden, as it mostly is; 1 with it open, its list
// redrawn between ticks.
void BM_TickFortyNineMerges(benchmark::State& state)
{
    bool panelOpen = state.range(0) != 0;
    Form1 f(TimerMode::Manual);
    deletePlanet(f);
    if (panelOpen)
        f.panel().open();
    for (auto _ : state) {
        state.PauseTiming();
        gatherAroundHeavyBody(f);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        f.Timer1_Timer();
    }
    state.counters["bodies"] = countBodies(f);
}
BENCHMARK(BM_TickFortyNineMerges)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GravityCenterFiftyBodies(benchmark::State& state)
{
    std::unique_ptr<Form1> f = fiftyBodies(false);
    for (auto _ : state)
        f->gravity_center();
}
BENCHMARK(BM_GravityCenterFiftyBodies);

// A selection sort does the same scans whatever the order, so sorting the
// same table again costs what the first sort did.
void BM_SortMassFiftyBodies(benchmark::State& state)
{
    std::unique_ptr<Form1> f = fiftyBodies(false);
    for (auto _ : state)
        f->sort_mass();
}
BENCHMARK(BM_SortMassFiftyBodies);

}  // namespace
