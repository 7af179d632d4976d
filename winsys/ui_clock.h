#pragma once

#include <chrono>
#include <functional>

// The one clock of everything that paces or schedules itself: the held
// timers and the news a screen reader hears.
// Live windows read the steady clock; tests hand in one they move by hand.
using UiTime = std::chrono::steady_clock::time_point;
using UiClock = std::function<UiTime()>;

inline UiClock steadyUiClock()
{
    return [] { return std::chrono::steady_clock::now(); };
}
