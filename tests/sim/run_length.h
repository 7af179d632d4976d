#pragma once

#include <cstdlib>
#include <string>

// How long a randomised run goes: the environment variable's value when it
// holds a positive whole number, the given default otherwise. `make sanitize`
// sets the long lengths; plain test runs take the short defaults.
inline long runLength(const char* variable, long fallback)
{
    const char* text = std::getenv(variable);
    if (text == nullptr)
        return fallback;
    try {
        long value = std::stol(text);
        return value > 0 ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}
