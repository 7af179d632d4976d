#pragma once

#include <chrono>
#include <functional>

// Checks the condition until it holds or the timeout has passed, and returns
// whether it held. Between two checks it handles this process's pending
// events for up to 20 ms and then pauses 20 ms, so checks come 20 to 40 ms
// apart plus the time the check itself takes (a screen grab, an xdotool
// call). Every wait for the program under test goes through here: the program
// runs on its own clock, so a fixed pause would only ever be a guess.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
