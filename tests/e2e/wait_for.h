#pragma once

#include <chrono>
#include <functional>

// Re-checks the condition about every 20 ms, handling this process's events
// in between, until it holds or the timeout has passed. Returns whether it
// held. Every wait for the program under test goes through here: the program
// runs on its own clock, so a fixed pause would only ever be a guess.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
