// The real program for the measuring tool: the program's own run, started
// exactly as the program starts, with a tick log added. It takes the scene
// to run as its first argument, which the program's command line ignores:
//
//   veltrisa_measured start     the start-up scene, as the program opens
//   veltrisa_measured orbits    48 bodies more on a ring about the heavy
//                               body, launched before the window shows
//
// The bodies are launched through the window's own mouse handlers, a drag
// per body, so nothing of the program is bypassed.

#include <cstring>

#include "bench_scenes.h"
#include "form1.h"
#include "run_veltrisa.h"
#include "tick_log.h"

int main(int argc, char* argv[])
{
    const bool orbits = argc > 1 && std::strcmp(argv[1], "orbits") == 0;
    return runVeltrisa(argc, argv, [orbits](Form1& main) {
        if (orbits)
            launchRing(main);
        TickLog log([&main] { return countBodies(main); });
        return showAndRun(main);
    });
}
