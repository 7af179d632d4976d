#pragma once

#include <chrono>
#include <optional>

#include <QSize>

// What a window of a fixed size says to a resize it did not ask for: some
// window managers (fluxbox, icewm) resize a window against its fixed-size
// hints. The window asks once for its own size back; should the window
// manager answer that with a size of its own again, the window takes it
// rather than fight, until the next resize of the window manager's own.
class ResizeAnswer {
public:
    using Clock = std::chrono::steady_clock;

    // How long after asking a resize counts as the window manager's reply.
    static constexpr std::chrono::milliseconds kReplyTime{500};

    explicit ResizeAnswer(QSize own) : own_(own) {}

    // The size to ask for after the window system gave the window this one,
    // at that time; nothing where the window keeps what it was given.
    std::optional<QSize> answer(QSize given, Clock::time_point now);

private:
    QSize own_;
    std::optional<Clock::time_point> asked_;
};
