#include "a11y/paced_notice.h"

#include <utility>

#include "a11y/outcome_notice.h"

namespace {

std::chrono::milliseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

PacedNotice::PacedNotice(QWidget* window, Clock clock)
    : notice_(new OutcomeNotice(window)), clock_(clock ? std::move(clock) : Clock(&steadyNow))
{
}

bool PacedNotice::ready() const
{
    return !lastTold_ || clock_() - *lastTold_ >= kPause;
}

void PacedNotice::tell(const QString& news)
{
    lastTold_ = clock_();
    notice_->tell(news);
}
