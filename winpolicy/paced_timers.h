#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QTimer>

#include "winsys/ui_clock.h"
#include "winsys/ui_timer.h"

// Runs the program's timers in batches, so that it wakes less often than they
// come due: once a screen frame while a window shows, once every two seconds
// while none does. A batch runs every timeout that has come due, in the order
// of the moments they were due, each as if it ran on time: what the timers
// compute is exactly what they would have computed live, only later. A
// wake-up that comes later than planned, as in a process that was stopped,
// drops what a live timer as late would have missed. What they compute never
// depends on the time: the one reader of the clock a tick reaches is the news
// a screen reader hears, paced to once a second on the real clock, so a
// batch's news is told together.
//
// Every event the program handles while the timers are held first catches
// up, so that whatever reads or changes what the timers work on meets it as
// real-time running would: input to any widget, a close, a screen reader's
// query, and a window becoming exposed or exposed again, whose expose goes
// on only after the catch-up and its hand-over, so that the frame it shows
// is the one real-time running shows.
//
// Shown, the wake-up comes at the first moment a timeout is due a frame or
// more after the last batch ended, and the batch's drawing goes out before
// the program sleeps again. Where the frame is as short as the first
// timer's interval or shorter, or unknown, nothing is held while shown.
class PacedTimers : public QObject {
public:
    // A core that comes out of idle runs the batch after it slower for a
    // while, a fixed cost of each waking; a longer sleep spreads it over more
    // ticks. Two seconds keep the catch-up as a window shows again near 2 ms.
    static constexpr std::chrono::milliseconds kUnseenWake{2000};

    // The screen's frame; zero where it is not known.
    using FramePeriod = std::function<std::chrono::nanoseconds()>;

    enum class Pace {
        Live,     // nothing held
        ByFrame,  // shown, one batch a frame
        Asleep,   // nothing shown, one batch every kUnseenWake
    };

    // `timers` in the order in which they run when due at the same moment,
    // the order their countdowns start in. Without a clock nothing is ever
    // held; without a frame period nothing is held while shown. The wake-up
    // timers follow `mode`. `handOver` hands the drawing of a frame's batch
    // to the screen.
    PacedTimers(std::vector<UiTimer*> timers, UiClock clock, TimerMode mode, FramePeriod frame = {},
                std::function<void()> handOver = {});
    ~PacedTimers() override;
    PacedTimers(const PacedTimers&) = delete;
    PacedTimers& operator=(const PacedTimers&) = delete;

    // Runs every timeout that is due by now; does nothing while live.
    void catchUp();

    // Kept awake, the timers run live while nothing shows, for what must
    // keep time then, such as sound.
    void keepAwake(bool awake);

    Pace pace() const { return pace_; }
    bool isAsleep() const { return pace_ == Pace::Asleep; }
    // While a batch runs: what it draws goes out with the batch's end.
    bool isRunningBatch() const { return runningDueAt_.has_value(); }

    // What wakes the program while it sleeps unseen.
    const UiTimer& wakeTimer() const { return unseenWake_; }
    // While paced by the frame: the moment of the next wake-up.
    std::optional<UiTime> nextFrameWake() const { return nextFrameWake_; }
    // What wakes the program for a frame while it shows.
    const QTimer& frameWakeTimer() const { return frameWake_; }
    // The frame's wake-up: the batch due, its hand-over, the next wake-up.
    void wakeForFrame();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    Pace wantedPace() const;
    void followPace();
    void followExposure();
    void handOver();
    static bool anyWindowExposed();
    void holdAll();
    void releaseAll();
    enum class FirstWake { AFrameOn, WhenDue };
    void scheduleFrameWake(FirstWake first = FirstWake::AFrameOn);
    std::optional<UiTime> firstDueFrom(UiTime from) const;
    void runDueUntil(UiTime now);
    UiTime plannedWake() const;
    void runDueBy(UiTime moment);
    UiTimer* earliestDue() const;
    UiTime timerClock() const;

    std::vector<UiTimer*> timers_;
    UiClock clock_;
    FramePeriod frame_;
    std::function<void()> handOver_;
    TimerMode mode_;
    UiTimer unseenWake_;
    QTimer frameWake_;
    Pace pace_ = Pace::Live;
    // Unknown until the first expose: nothing is held before it.
    std::optional<bool> shown_;
    bool keptAwake_ = false;
    bool handingOver_ = false;
    std::optional<UiTime> nextFrameWake_;
    // When the last batch ran, or the timers were last taken into a pace.
    UiTime lastBatch_{};
    // The moment the timeout being run was due: the held timers' clock while
    // a batch runs, so that a countdown started by a timeout starts then.
    std::optional<UiTime> runningDueAt_;
};
