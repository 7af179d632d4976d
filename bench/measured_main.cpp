// The real program for the measuring tool: the program's own run, started
// exactly as the program starts, with a tick log added. It takes the scene
// to run as its first argument, which the program's command line ignores:
//
//   veltrisa_measured start     the start-up scene, as the program opens
//   veltrisa_measured orbits    48 bodies more on a ring about the heavy
//                               body, launched before the window shows
//   veltrisa_measured panel     the start-up scene with the panel open
//   veltrisa_measured orbits-panel   the ring with the panel open
//   veltrisa_measured drag      the start-up scene with a launch drag held
//                               at the window centre, the mouse circling
//   veltrisa_measured unseen    the start-up scene with the panel opened
//                               and closed again, as a user leaves it hidden
//
// The bodies are launched through the window's own mouse handlers, a drag
// per body, so nothing of the program is bypassed.

#include <memory>
#include <string_view>

#include <QScreen>

#include "app/run_veltrisa.h"
#include "bench_scenes.h"
#include "circling_mouse.h"
#include "mainwin/form1.h"
#include "tick_log.h"

namespace {

constexpr double kDragRadiusPixels = 100;

}  // namespace

int main(int argc, char* argv[])
{
    const std::string_view scene = argc > 1 ? argv[1] : "start";
    return runVeltrisa(argc, argv, [scene](Form1& main) {
        if (scene.starts_with("orbits"))
            launchRing(main);
        TickLog log(main.Timer1().qtTimer(), [&main] { return countBodies(main); });
        log.watchBatches(main.pacedTimers().wakeTimer().qtTimer(),
                         main.pacedTimers().frameWakeTimer(),
                         [&main] { return main.Timer1().heldTimeouts(); });
        std::unique_ptr<CirclingMouse> mouse;
        // A user's first right click or press: no sooner than the window
        // shows its bodies.
        log.afterFirstDrawn([&] {
            if (scene.ends_with("panel") || scene == "unseen")
                main.setmenu();
            if (scene == "unseen")
                main.panel().Command1_Click();
            if (scene == "drag")
                mouse = std::make_unique<CirclingMouse>(main, QRectF(main.rect()).center(),
                                                        kDragRadiusPixels);
        });
        if (main.screen())
            TickLog::noteRefresh(main.screen()->refreshRate());
        return showAndRun(main);
    });
}
