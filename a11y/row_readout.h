#pragma once

#include <QString>

// What a list of ours tells a screen reader of each row, read by the list's
// accessible interface: the list implements it, so that the interface needs
// to know nothing else of it.
class RowReadout {
public:
    // What the row holds, in words.
    virtual QString rowName(int row) const = 0;
    // More on the row, read after its name; empty where there is none.
    virtual QString rowDescription(int row) const = 0;

protected:
    ~RowReadout() = default;
};
