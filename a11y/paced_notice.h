#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QString>

#include "winsys/ui_clock.h"

class OutcomeNotice;
class QWidget;

// A notice for news that can come in bursts: it tells at most once a second,
// so that a screen reader is never flooded. Whoever has news asks whether
// the notice is ready and, until it is, keeps the news to tell it summed up.
class PacedNotice {
public:
    static constexpr std::chrono::milliseconds kPause{1000};

    // The notice is made on the window; the clock is the steady one unless
    // a test gives its own.
    explicit PacedNotice(QWidget* window, UiClock clock = {});

    // Nothing told yet, or a second gone since the last.
    bool ready() const;
    void tell(const QString& news);

    OutcomeNotice* notice() const { return notice_; }

private:
    OutcomeNotice* notice_;
    UiClock clock_;
    std::optional<UiTime> lastTold_;
};
