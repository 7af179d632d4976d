#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "fake_player.h"
#include "mainwin/keyboard_launch.h"
#include "sim/body_table.h"
#include "sim/launch_gesture.h"

class Form1;
class Form2;
class QString;

// A user who does random things to both windows, in an order fixed by a
// seed: presses and releases of every mouse button anywhere, on the window
// or far off it, moves, chords, bursts of launches that fill the table,
// right clicks, list selections, every panel button, the dial at every
// range and its keys, the check box, hostile interval texts, yes and no to
// the delete question (sometimes held open for hundreds of ticks), opening
// and closing the panel, all between ticks, recentrings and panel
// refreshes; the main window's launch keys (arrows with and without Shift,
// Space, Enter, Escape, held down or not), mixed with mouse presses and
// releases, and the main window losing and taking the focus; S turning the
// sound on and off, with a stand-in player that connects, fails or loses
// its server when this user says, and Tab and Shift+Tab following one body
// after another. The handlers
// are called directly, as the window system would call them; no timer runs.
//
// Releases reach the main window as mouse events, through the filter that
// the window system's releases pass.
//
// After every step it checks what must always hold: masses are whole and never
// negative, no body has a position or velocity that is not a finite number, the
// list rows show the masses of the last relist, the selected slot is in 0 to
// 50, and the total mass has changed only by launches, by the heavier and
// lighter buttons and by bodies leaving the window. A tick is checked against
// one sweep of the core over a copy of the table, whose mass events account for
// every change. The user keeps an account of its own of what the panel's copy
// of the masses and the launch mode should be, from what it did and when the
// panel copies the table, and of which buttons start and end a launch; the
// program's state must match it. What a launch and a typed interval then do is
// worked out with the core's own launch gesture and the panel's own reading of
// the text, so a release is checked against the table it must leave and the
// closing of the panel against the interval it must set. The launch keys are
// worked out with the window's own keyboard source driving this user's
// gesture. The sound is on exactly while this user's account of S and of
// the player's reports says so, with one player alive then and none else;
// after a tick the sound has been handed the table as it is and the body
// followed, which is a body or none.
class FuzzUser {
public:
    FuzzUser(Form1& main, std::uint64_t seed);
    ~FuzzUser();
    FuzzUser(const FuzzUser&) = delete;
    FuzzUser& operator=(const FuzzUser&) = delete;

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
    bool answerDeleteQuestion(const QString& prompt);
    void sort();
    void orbit();
    void dial();
    void dialKeys();
    void launchKeys();
    void launchKey();
    void focusChange();
    void soundServerAnswers();
    void typeInterval();
    void closePanel();
    void tick();
    void recentre();
    void refresh();

    void relistedFromTable();
    void mirrorCopiesTable();
    void check(const std::string& action, std::optional<std::string> fault = std::nullopt);
    std::optional<std::string> firstBrokenRule() const;
    std::optional<std::string> listFault() const;
    std::optional<std::string> mirrorFault() const;
    std::optional<std::string> soundFault() const;
    std::optional<std::string> heardFault();

    bool launching() const { return gesture_.setting; }
    double coordinate(double extent);
    int uniform(int low, int high);
    bool chance(double p);

    Form1& main_;
    Form2& panel_;
    std::uint64_t seed_;
    std::mt19937_64 rng_;
    long step_ = 0;
    std::array<sim::Mass, sim::kSlotCount> listed_{};  // what the rows should show
    // What the panel's copy of the masses should hold: empty until the panel
    // first copies the table.
    std::array<sim::Mass, sim::kSlotCount> mirror_{};
    // The launch as this user's presses and releases leave it: a press of a
    // launch button starts one, a release of one of those or of the right
    // button ends it.
    sim::LaunchGesture gesture_;
    // The keys' launch point as this user's keys leave it.
    KeyboardLaunch keys_;
    FakePlayers players_;
    bool soundOn_ = false;
    int expectedInterval_ = 0;  // what the recentring timer must run at
    sim::Mass expectedTotal_ = 0;
    // The delete question's answer and the selected body's mass in the table
    // when it was given: the lighter button writes its mirror's mass then.
    bool asked_ = false;
    bool answeredYes_ = false;
    sim::Mass tableMassAtAnswer_ = 0;
    std::function<bool(const QString&)> usualDeleteQuestion_;
    double lastPressX_ = 0;
    double lastPressY_ = 0;
    std::deque<std::string> recent_;
    std::optional<std::string> report_;
};
