#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QString>

class OutcomeNotice;
class QWidget;

// A notice for news that can come in bursts: it tells at most once a second,
// so that a screen reader is never flooded. Whoever has news asks whether
// the notice is ready and, until it is, keeps the news to tell it summed up.
class PacedNotice {
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::milliseconds kPause{1000};

    // The notice is made on the window; the clock is the steady one unless
    // a test gives its own.
    explicit PacedNotice(QWidget* window, Clock clock = {});

    // Nothing told yet, or a second gone since the last.
    bool ready() const;
    void tell(const QString& news);

    OutcomeNotice* notice() const { return notice_; }

private:
    OutcomeNotice* notice_;
    Clock clock_;
    std::optional<std::chrono::milliseconds> lastTold_;
};
