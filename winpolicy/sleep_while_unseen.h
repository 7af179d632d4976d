#pragma once

#include <optional>
#include <vector>

#include <QObject>

#include "winsys/ui_timer.h"

// While no window of the program shows on the screen, nobody sees what its
// timers do, so the program need not wake for each of them. It holds them
// and wakes at most twice a second to run, in one batch, every timeout that
// has come due since, in the order of the moments they were due, each as if
// it ran on time: what the timers compute is exactly what they would have
// computed awake, only later. A timeout run late does not know it is late:
// nothing in the program reads the time.
//
// Every event the program handles while asleep first catches up, so that
// whatever reads or changes what the timers work on meets it as real-time
// running would: input to any widget, a close, a screen reader's query, and
// a window becoming exposed, whose expose goes on only after the catch-up,
// so that its first frame is the one real-time running shows.
// While any window of the program shows, the question box included,
// nothing is held and the timers run as ever.
class SleepWhileUnseen : public QObject {
public:
    static constexpr int kWakeIntervalMs = 500;

    // `timers` in the order in which they run when due at the same moment,
    // the order their countdowns start in. Without a clock it never sleeps;
    // the wake-up timer follows `mode`.
    SleepWhileUnseen(std::vector<UiTimer*> timers, UiTimer::Clock clock, TimerMode mode);
    ~SleepWhileUnseen() override;
    SleepWhileUnseen(const SleepWhileUnseen&) = delete;
    SleepWhileUnseen& operator=(const SleepWhileUnseen&) = delete;

    // Runs every timeout that is due by now; does nothing while awake.
    void catchUp();
    bool isAsleep() const { return asleep_; }

    // What wakes the program while it sleeps.
    const UiTimer& wakeTimer() const { return wake_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void noteExposure();
    static bool anyWindowExposed();
    void fallAsleep();
    void wakeUp();
    void runDueUntil(qint64 now);
    UiTimer* earliestDue() const;
    qint64 timerClock() const;

    std::vector<UiTimer*> timers_;
    UiTimer::Clock clock_;
    UiTimer wake_;
    bool asleep_ = false;
    // The moment the timeout being run was due: the held timers' clock while
    // a batch runs, so that a countdown started by a timeout starts then.
    std::optional<qint64> runningDueAt_;
};
