#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListWidget>

#include "bench_scenes.h"
#include "mainwin/form1.h"
#include "panel/form2.h"

namespace {

// The panel's once-a-second refresh with 50 bodies, the panel open and a
// row selected: mirror copy, minimap, read-outs and needle.
// Arg: 0 the handler alone; 1 with the repaint it causes.
void BM_PanelRefreshFiftyBodies(benchmark::State& state)
{
    bool paint = state.range(0) != 0;
    Form1 f(TimerMode::Manual);
    launchRing(f);
    Form2& panel = f.panel();
    panel.open();
    panel.controls().List1->setCurrentRow(4);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        panel.Timer1_Timer();
        if (paint)
            QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PanelRefreshFiftyBodies)->Arg(0)->Arg(1);

}  // namespace
