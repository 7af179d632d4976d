#include "tick_log.h"

#include <chrono>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <unistd.h>

namespace {

// At a 10 ms tick this means about one write a second, which the measuring tool's 1500 ms drain
// after its window must cover.
constexpr int kTicksPerBatch = 100;

std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool isWindowPaint(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && widget->isWindow();
}

void writeAll(const std::string& text)
{
    // A write may take only part of the text, so the loop resumes at the first unsent byte; on an
    // error the rest is dropped.
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

TickLog::TickLog(const QObject& tickTimer, std::function<int()> countBodies)
    : tickTimer_(tickTimer), countBodies_(std::move(countBodies))
{
    pending_.reserve(64 * kTicksPerBatch);
    QCoreApplication::instance()->installEventFilter(this);
}

TickLog::~TickLog()
{
    // This calls countBodies_ once more, so whatever it refers to must outlive the log.
    flush();
}

void TickLog::watchBatches(const QObject& unseenWake, const QObject& frameWake,
                           std::function<long()> batchedTicks)
{
    unseenWake_ = &unseenWake;
    frameWake_ = &frameWake;
    batchedTicks_ = std::move(batchedTicks);
}

void TickLog::afterFirstDrawn(std::function<void()> action)
{
    afterFirstDrawn_ = std::move(action);
}

void TickLog::noteRefresh(double hz)
{
    writeAll("refresh " + std::to_string(static_cast<std::int64_t>(hz * 1000)) + '\n');
}

// The time is taken before the event is handled: a tick's start.
bool TickLog::eventFilter(QObject* receiver, QEvent* event)
{
    if (receiver == &tickTimer_ && event->type() == QEvent::Timer)
        noteTick(steadyNanoseconds());
    else if (receiver == unseenWake_ && event->type() == QEvent::Timer)
        noteBatch(steadyNanoseconds(), false);
    else if (receiver == frameWake_ && event->type() == QEvent::Timer)
        noteBatch(steadyNanoseconds(), true);
    else if (isWindowPaint(receiver, event))
        notePaint(steadyNanoseconds());
    return false;
}

void TickLog::noteTick(std::int64_t now)
{
    ticked_ = true;
    pending_ += "tick " + std::to_string(now) + '\n';
    if (++pendingTicks_ == kTicksPerBatch)
        flush();
}

// Asleep, written at once: a sleeping program has no batch of ticks to
// wait for. Shown, a wake-up runs about two ticks: it counts as two lines.
void TickLog::noteBatch(std::int64_t now, bool shown)
{
    long batched = batchedTicks_();
    ticked_ = ticked_ || batched > 0;
    pending_ += "batch " + std::to_string(now) + ' ' + std::to_string(batched) + '\n';
    pendingTicks_ += 2;
    if (!shown || pendingTicks_ >= kTicksPerBatch)
        flush();
}

void TickLog::notePaint(std::int64_t now)
{
    pending_ += "repaint " + std::to_string(now) + '\n';
    if (!painted_) {
        painted_ = true;
        writeAll("paint " + std::to_string(now) + '\n');
    }
    // A batch is noted as its wake-up comes, before it runs: a paint it
    // causes (the first frame among them) finds its ticks in the count.
    ticked_ = ticked_ || (batchedTicks_ && batchedTicks_() > 0);
    if (ticked_ && !paintedAfterTick_) {
        paintedAfterTick_ = true;
        writeAll("drawn " + std::to_string(now) + '\n');
        // Queued, it runs once the paint has reached the window.
        if (afterFirstDrawn_)
            QMetaObject::invokeMethod(this, afterFirstDrawn_, Qt::QueuedConnection);
    }
}

void TickLog::flush()
{
    if (countBodies_)
        pending_ += "bodies " + std::to_string(countBodies_()) + '\n';
    writeAll(pending_);
    pending_.clear();
    pendingTicks_ = 0;
}
