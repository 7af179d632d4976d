#pragma once

#include <optional>

#include <QString>

// Reads the recentring interval typed into the panel: a decimal number of
// milliseconds, rounded to the nearest whole number with halves to even.
// Spaces around it are fine, and so are full-width characters as Japanese
// input methods type them ("５００"). Anything else (not a number, "nan",
// "inf", 0 or less after rounding, beyond the longest interval a timer can
// take) gives nullopt, and so does empty text: the interval in force stays.
std::optional<int> parseIntervalText(const QString& text);
