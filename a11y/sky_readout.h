#pragma once

#include <QString>

// What a window that shows a sky tells a screen reader of it, read by its
// accessible interface whenever a screen reader asks, so that the words are
// never older than the question.
class SkyReadout {
public:
    virtual QString skyDescription() const = 0;

protected:
    ~SkyReadout() = default;
};
