/*
 * Timestamps the application's timer ticks, batch wake-ups and window paints on the steady clock
 * and reports them as text lines on standard output. A filter on the application object sees these
 * events before their receivers do. The lines gather in one buffer, which is flushed after 100
 * ticks, on a batch wake-up or at destruction. Two one-time paint lines bypass the buffer, so
 * output order is not time order.
 */
#include "tick_log.h"

#include <chrono>

#include <QCoreApplication>
#include <QEvent>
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

void TickLog::watchBatches(const QObject& wakeTimer, std::function<long()> batchedTicks)
{
    wakeTimer_ = &wakeTimer;
    batchedTicks_ = std::move(batchedTicks);
}

// The time is taken before the event is handled: a tick's start.
bool TickLog::eventFilter(QObject* receiver, QEvent* event)
{
    if (receiver == &tickTimer_ && event->type() == QEvent::Timer)
        noteTick(steadyNanoseconds());
    else if (receiver == wakeTimer_ && event->type() == QEvent::Timer)
        noteBatch(steadyNanoseconds());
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

// Written at once: a sleeping program has no batch of ticks to wait for.
void TickLog::noteBatch(std::int64_t now)
{
    pending_ += "batch " + std::to_string(now) + ' ' + std::to_string(batchedTicks_()) + '\n';
    flush();
}

void TickLog::notePaint(std::int64_t now)
{
    pending_ += "repaint " + std::to_string(now) + '\n';
    if (!painted_) {
        painted_ = true;
        writeAll("paint " + std::to_string(now) + '\n');
    }
    // If a tick preceded the very first paint, that paint yields both lines with the same time.
    if (ticked_ && !paintedAfterTick_) {
        paintedAfterTick_ = true;
        writeAll("drawn " + std::to_string(now) + '\n');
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
