#pragma once

#include <functional>

class Form1;

// What is done with the main window once it is made: show it and run the
// event loop, returning the exit status.
using MainWindowRun = std::function<int(Form1&)>;

// Shows the main window and runs the event loop until the run ends.
int showAndRun(Form1& main);

// The program from start to end. It names itself, answers --help and
// --version, refuses to start where no display can be opened, makes the
// application object and the main window, and hands the window to `run`.
// The measuring tool's build of the program passes a run of its own that
// launches its scene and watches the ticks before it calls showAndRun, so
// that it starts exactly as the program does.
int runVeltrisa(int& argc, char** argv, const MainWindowRun& run = showAndRun);
