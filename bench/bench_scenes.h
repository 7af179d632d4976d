#pragma once

class Form1;

// Scenes for the benchmarks and the measuring tool, set up through the main
// window's own mouse handlers: every body is launched by a drag.

// A body of mass 1 at (x, y) twips with velocity (vx, vy) twips per tick.
void launchBody(Form1& f, double x, double y, double vx, double vy);

// Fills the table to 50 bodies: 48 launched evenly spaced on a ring of
// 3300 twips about the start-up scene's heavy body, each at the speed that
// keeps the ring turning (anticlockwise, as the start-up planet does). The
// ring's own pull is part of that speed, so it holds together for thousands
// of ticks, none merging or leaving.
void launchRing(Form1& f);

int countBodies(const Form1& f);
