#include "winpolicy/paced_timers.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

namespace {

// How late a wake-up may come and still run everything due since it was
// planned: a loaded machine makes wake-ups late by some milliseconds, now
// and then by tens of them. Later than this, the process was stopped or
// starved.
constexpr milliseconds kLongestLateWake{100};

}  // namespace

PacedTimers::PacedTimers(std::vector<UiTimer*> timers, UiClock clock, TimerMode mode,
                         FramePeriod frame, std::function<void()> handOver)
    : timers_(std::move(timers)),
      clock_(std::move(clock)),
      frame_(std::move(frame)),
      handOver_(std::move(handOver)),
      mode_(mode),
      unseenWake_(static_cast<int>(kUnseenWake.count()), Qt::PreciseTimer, mode,
                  [this] { catchUp(); })
{
    frameWake_.setSingleShot(true);
    frameWake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frameWake_, &QTimer::timeout, [this] { wakeForFrame(); });
    // An application-wide filter sees every event before the receiver's own
    // filters do, the drawing's hand-over watching for the expose among them.
    if (clock_)
        QCoreApplication::instance()->installEventFilter(this);
}

// Whoever holds the timers next starts from what is left of them.
PacedTimers::~PacedTimers()
{
    if (pace_ != Pace::Live)
        releaseAll();
    if (clock_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

// Whatever the program handles while the timers are held may read the
// table: an input event, a close, a screen reader's query, a call posted by
// another part of the program. It first meets the table that real-time
// ticking would show it now. Catching up costs no wake-up of its own: the
// event has woken the program already. Qt sets a window's exposed state
// before it sends the expose event.
bool PacedTimers::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        if (receiver->isWindowType())
            followExposure();
    } else if (pace_ != Pace::Live) {
        catchUp();
        if (pace_ == Pace::ByFrame && !nextFrameWake_)
            scheduleFrameWake();
    }
    return false;
}

bool PacedTimers::anyWindowExposed()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* w) { return w->isExposed(); });
}

// An expose shows the window's backing store as it stands, so what has
// come due goes into it first. A window exposed again while it shows gets
// its batch handed over too: X sends an expose of its own after the one Qt
// makes as the window maps, and that one would otherwise show the frame
// before the first bodies a second time.
void PacedTimers::followExposure()
{
    Pace was = pace_;
    shown_ = anyWindowExposed();
    followPace();
    if (was == Pace::ByFrame && pace_ == Pace::ByFrame) {
        catchUp();
        handOver();
    }
}

void PacedTimers::keepAwake(bool awake)
{
    keptAwake_ = awake;
    followPace();
}

// A frame no longer than the first timer's interval would hold nothing
// back: each of its wake-ups would run one timeout, as a live timer does.
PacedTimers::Pace PacedTimers::wantedPace() const
{
    if (!clock_ || timers_.empty() || !shown_)
        return Pace::Live;
    if (!*shown_)
        return keptAwake_ ? Pace::Live : Pace::Asleep;
    if (!frame_ || frame_() <= milliseconds(timers_.front()->interval()))
        return Pace::Live;
    return Pace::ByFrame;
}

// Whatever the pace was, what came due under it runs first.
void PacedTimers::followPace()
{
    Pace wanted = wantedPace();
    if (wanted == pace_)
        return;
    catchUp();
    Pace was = std::exchange(pace_, wanted);
    if (was == Pace::Live)
        holdAll();
    if (wanted == Pace::Live)
        releaseAll();
    unseenWake_.setEnabled(wanted == Pace::Asleep);
    lastBatch_ = clock_ ? clock_() : UiTime{};
    if (wanted == Pace::ByFrame) {
        // Coming from live timers, as the window first shows, no batch has
        // gone out yet: the first bodies show the moment they are due.
        scheduleFrameWake(was == Pace::Live ? FirstWake::WhenDue : FirstWake::AFrameOn);
    } else {
        frameWake_.stop();
        nextFrameWake_.reset();
    }
    if (was != Pace::Live && wanted != Pace::Asleep)
        handOver();
}

void PacedTimers::holdAll()
{
    for (UiTimer* t : timers_)
        t->hold([this] { return timerClock(); });
}

void PacedTimers::releaseAll()
{
    for (UiTimer* t : timers_)
        t->release();
}

void PacedTimers::wakeForFrame()
{
    if (pace_ != Pace::ByFrame)
        return;
    catchUp();
    handOver();
    if (wantedPace() != pace_)
        followPace();
    else
        scheduleFrameWake();
}

// From the end of this batch, so that a frame passes between two batches'
// hand-overs however long a batch takes.
void PacedTimers::scheduleFrameWake(FirstWake first)
{
    UiTime now = clock_();
    nextFrameWake_ = firstDueFrom(first == FirstWake::WhenDue ? now : now + frame_());
    if (!nextFrameWake_) {
        frameWake_.stop();
        return;
    }
    if (mode_ == TimerMode::Manual)
        return;
    // Rounded up: the wake-up never comes before the moment it is for.
    auto delay = std::chrono::ceil<milliseconds>(*nextFrameWake_ - now);
    frameWake_.start(std::max(delay, milliseconds(0)));
}

std::optional<UiTime> PacedTimers::firstDueFrom(UiTime from) const
{
    std::optional<UiTime> first;
    for (const UiTimer* t : timers_) {
        if (!t->due())
            continue;
        UiTime due = *t->due();
        if (due < from) {
            nanoseconds period = milliseconds(t->interval());
            auto behind = std::chrono::duration_cast<nanoseconds>(from - due);
            due += ((behind.count() + period.count() - 1) / period.count()) * period;
        }
        if (!first || due < *first)
            first = due;
    }
    return first;
}

void PacedTimers::catchUp()
{
    // A timeout's own events come here too; the batch under way covers them.
    if (pace_ != Pace::Live && !runningDueAt_ && !handingOver_)
        runDueUntil(clock_());
}

// The hand-over's paint shows what the batch drew. A tick that came due
// while the batch ran waits for the next wake-up: run during that paint, it
// would draw into a frame whose region was already taken.
void PacedTimers::handOver()
{
    if (!handOver_)
        return;
    handingOver_ = true;
    handOver_();
    handingOver_ = false;
}

// A batch runs all that the pace held back, up to the moment it meant to
// wake, and what came due since, as long as the wake-up is late as wake-ups
// are. One later than that is late as a live timer can be: each timer
// drops what it missed by more than its interval, as a live timer does,
// and runs the one due last, the one due within an interval of now, so the
// sky does not leap ahead by what it missed.
void PacedTimers::runDueUntil(UiTime now)
{
    UiTime planned = plannedWake();
    if (now - planned > kLongestLateWake) {
        runDueBy(planned);
        for (UiTimer* t : timers_)
            t->skipMissed(now - milliseconds(t->interval()) + nanoseconds(1));
    }
    runDueBy(now);
    lastBatch_ = now;
}

// The latest moment the pace meant the next batch to run at: the frame's
// wake-up, or the unseen wake-up after the last batch.
UiTime PacedTimers::plannedWake() const
{
    if (pace_ == Pace::ByFrame)
        return nextFrameWake_.value_or(lastBatch_ + frame_());
    return lastBatch_ + kUnseenWake;
}

void PacedTimers::runDueBy(UiTime moment)
{
    while (UiTimer* t = earliestDue()) {
        UiTime due = *t->due();
        if (due > moment)
            break;
        runningDueAt_ = due;
        t->fireDue();
    }
    runningDueAt_.reset();
}

// Of timeouts due at the same moment, the timer listed first runs first.
UiTimer* PacedTimers::earliestDue() const
{
    UiTimer* earliest = nullptr;
    for (UiTimer* t : timers_) {
        if (t->due() && (!earliest || *t->due() < *earliest->due()))
            earliest = t;
    }
    return earliest;
}

UiTime PacedTimers::timerClock() const
{
    return runningDueAt_ ? *runningDueAt_ : clock_();
}
