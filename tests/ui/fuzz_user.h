#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "body_table.h"

class Form1;
class Form2;

// A user who does random things to both windows, in an order fixed by a
// seed: presses and releases of every mouse button anywhere, on the window
// or far off it, moves, chords, bursts of launches that fill the table,
// right clicks, list selections, every panel button, the dial at every
// range and its keys, the check box, hostile interval texts, yes and no to
// the delete question (sometimes held open for hundreds of ticks), opening
// and closing the panel, all between ticks, recentrings and panel
// refreshes. The handlers are called directly, as the window system would
// call them; no timer runs.
//
// After every step it checks what must always hold: masses are whole and
// never negative, no body has a position or velocity that is not a finite
// number, the list rows show the masses of the last relist, the selected
// slot is in 0 to 50, the recentring interval is positive, and the total
// mass has changed only by the heavier and lighter buttons and by bodies
// leaving the window. A tick is checked against one sweep of the core over
// a copy of the table, whose mass events account for every change.
class FuzzUser {
public:
    FuzzUser(Form1& main, std::uint64_t seed);

    // Runs that many actions or stops at the first broken rule. Returns what
    // broke, with the seed, the step and the last actions, so that the run
    // can be replayed; nothing when every rule held.
    std::optional<std::string> run(long actions);

private:
    void act();
    void mouseAction();
    void panelAction();
    void timerAction();

    void press(int button);
    void press(int button, double x, double y);
    void release(int button);
    void release(int button, double x, double y);
    void launchBurst();
    void move();
    void chord();
    void selectRow();
    void heavier();
    void lighter();
    bool answerDeleteQuestion();
    void sort();
    void orbit();
    void dial();
    void dialKeys();
    void typeInterval();
    void tick();
    void recentre();
    void refresh();

    void relistedFromTable();
    void relistedFromMirror();
    void check(const std::string& action, std::optional<std::string> fault = std::nullopt);
    std::optional<std::string> firstBrokenRule() const;
    std::optional<std::string> listFault() const;

    double coordinate(double extent);
    int uniform(int low, int high);
    bool chance(double p);

    Form1& main_;
    Form2& panel_;
    std::uint64_t seed_;
    std::mt19937_64 rng_;
    long step_ = 0;
    std::array<Mass, kSlotCount> listed_{};  // what the rows should show
    Mass expectedTotal_ = 0;
    double lastPressX_ = 0;
    double lastPressY_ = 0;
    std::deque<std::string> recent_;
    std::optional<std::string> report_;
};
