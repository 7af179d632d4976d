#include "a11y/paced_notice.h"

#include <utility>

#include "a11y/outcome_notice.h"

PacedNotice::PacedNotice(QWidget* window, UiClock clock)
    : notice_(new OutcomeNotice(window)), clock_(clock ? std::move(clock) : steadyUiClock())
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
