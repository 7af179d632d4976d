#include "winpolicy/resize_answer.h"

std::optional<QSize> ResizeAnswer::answer(QSize given, Clock::time_point now)
{
    const bool reply = asked_ && now - *asked_ <= kReplyTime;
    asked_.reset();
    if (given == own_ || reply)
        return std::nullopt;
    asked_ = now;
    return own_;
}
