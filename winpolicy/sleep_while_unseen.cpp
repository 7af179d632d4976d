#include "winpolicy/sleep_while_unseen.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

// A batch never runs more than this much of the past: a process that was
// stopped or starved for longer missed those timeouts, as a live timer
// misses them, and goes on from there instead of stalling to catch up.
constexpr qint64 kLongestCatchUpNs = 10'000'000'000;

}  // namespace

SleepWhileUnseen::SleepWhileUnseen(std::vector<UiTimer*> timers, UiTimer::Clock clock,
                                   TimerMode mode)
    : timers_(std::move(timers)),
      clock_(std::move(clock)),
      wake_(kWakeIntervalMs, Qt::PreciseTimer, mode, [this] { catchUp(); })
{
    // An application-wide filter sees every event before the receiver's own
    // filters do, the frame pacer's watch of the expose among them.
    if (clock_)
        QCoreApplication::instance()->installEventFilter(this);
}

SleepWhileUnseen::~SleepWhileUnseen()
{
    if (clock_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

// Whatever the program handles while asleep may read the table: an input
// event, a close, a screen reader's query, a call posted by another part of
// the program. It first meets the table that real-time ticking would show
// it now. Catching up costs no wake-up of its own: the event has woken the
// program already.
bool SleepWhileUnseen::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        if (receiver->isWindowType())
            noteExposure();
    } else if (asleep_) {
        catchUp();
    }
    return false;
}

// Qt sets a window's exposed state before it sends the expose event.
void SleepWhileUnseen::noteExposure()
{
    bool shown = anyWindowExposed();
    if (asleep_ && shown)
        wakeUp();
    else if (!asleep_ && !shown)
        fallAsleep();
}

bool SleepWhileUnseen::anyWindowExposed()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* w) { return w->isExposed(); });
}

void SleepWhileUnseen::fallAsleep()
{
    asleep_ = true;
    for (UiTimer* t : timers_)
        t->hold([this] { return timerClock(); });
    wake_.setEnabled(true);
}

void SleepWhileUnseen::wakeUp()
{
    catchUp();
    asleep_ = false;
    wake_.setEnabled(false);
    for (UiTimer* t : timers_)
        t->release();
}

void SleepWhileUnseen::catchUp()
{
    // A timeout's own events come here too; the batch under way covers them.
    if (asleep_ && !runningDueAt_)
        runDueUntil(clock_());
}

void SleepWhileUnseen::runDueUntil(qint64 now)
{
    for (UiTimer* t : timers_)
        t->skipMissed(now - kLongestCatchUpNs);
    while (UiTimer* t = earliestDue()) {
        qint64 due = *t->dueNs();
        if (due > now)
            break;
        runningDueAt_ = due;
        t->fireDue();
    }
    runningDueAt_.reset();
}

// Of timeouts due at the same moment, the timer listed first runs first.
UiTimer* SleepWhileUnseen::earliestDue() const
{
    UiTimer* earliest = nullptr;
    for (UiTimer* t : timers_) {
        if (t->dueNs() && (!earliest || *t->dueNs() < *earliest->dueNs()))
            earliest = t;
    }
    return earliest;
}

qint64 SleepWhileUnseen::timerClock() const
{
    return runningDueAt_ ? *runningDueAt_ : clock_();
}
