#pragma once

#include <QString>

// What a dial of ours tells a screen reader, read by its accessible
// interface: the dial implements it, so that the interface needs to know
// nothing else of it.
class DialReadout {
public:
    // The dial's value in words, for the name and the value text.
    virtual QString reading() const = 0;
    // The value as a number and its full scale.
    virtual double speed() const = 0;
    virtual double fullScale() const = 0;
    // How far one arrow key moves the value at most.
    virtual double keyStep() const = 0;

protected:
    ~DialReadout() = default;
};
