#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QObject>

// Watches an application from inside for the measuring tool: the start of
// every run of the tick timer it is given, every paint of a top-level window,
// its first paint and its first paint after a tick. Each is written to
// standard output as a line "<what> <steady clock in ns>", ticks and paints
// in batches so that the watching costs about one write a second. With a
// body counter, every batch also carries a line "bodies <n>".
class TickLog : public QObject {
public:
    explicit TickLog(const QObject& tickTimer, std::function<int()> countBodies = {});
    ~TickLog() override;

    // A program that holds its timers runs its ticks in batches when
    // `unseenWake` (asleep) or `frameWake` (shown) fires: each wake-up writes
    // "batch <ns> <n>", n the ticks run in batches before it; asleep at
    // once, shown with the other lines.
    void watchBatches(const QObject& unseenWake, const QObject& frameWake,
                      std::function<long()> batchedTicks);
    // Runs `action` once the first paint after a tick has been handled:
    // the moment the window first shows its bodies.
    void afterFirstDrawn(std::function<void()> action);
    // Writes "refresh <mHz>": the screen's rate, for the wake-ups a frame.
    static void noteRefresh(double hz);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void noteTick(std::int64_t now);
    void notePaint(std::int64_t now);
    void noteBatch(std::int64_t now, bool shown);
    void flush();

    const QObject& tickTimer_;
    const QObject* unseenWake_ = nullptr;
    const QObject* frameWake_ = nullptr;
    std::function<long()> batchedTicks_;
    std::function<int()> countBodies_;
    std::function<void()> afterFirstDrawn_;
    std::string pending_;
    int pendingTicks_ = 0;
    bool ticked_ = false;
    bool painted_ = false;
    bool paintedAfterTick_ = false;
};
