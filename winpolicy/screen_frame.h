#pragma once

#include <chrono>

class QScreen;

// How long a screen shows each frame; zero where the rate it reports is not
// to be believed (none, or outside 20 to 1000 Hz), which turns the pacing by
// the frame off.
std::chrono::nanoseconds framePeriodAt(double refreshHz);
std::chrono::nanoseconds screenFramePeriod(const QScreen* screen);
