#pragma once

// The private screen at 512x384 while this object lives, at its own size
// before and after: RandR switches Xvfb's one output to a smaller mode, as
// when a larger monitor is unplugged.
class SmallerScreen {
public:
    SmallerScreen();
    ~SmallerScreen();

    SmallerScreen(const SmallerScreen&) = delete;
    SmallerScreen& operator=(const SmallerScreen&) = delete;

    bool made() const { return made_; }

private:
    bool made_ = false;
};
