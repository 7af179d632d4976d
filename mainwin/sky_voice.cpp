#include "mainwin/sky_voice.h"

#include <string>
#include <utility>

#include "a11y/outcome_notice.h"

SkyVoice::SkyVoice(QWidget* window, const sim::SkyFrame& frame, UiClock clock)
    : frame_(frame), news_(window, std::move(clock)), answers_(new OutcomeNotice(window))
{
}

void SkyVoice::launched(sim::Velocity v)
{
    pending_.launched(v);
}

void SkyVoice::merged(const sim::BodyTable& t, int survivor)
{
    pending_.merged(t.m[survivor]);
}

void SkyVoice::left()
{
    pending_.left();
}

void SkyVoice::tellNews(const sim::BodyTable& t)
{
    if (pending_.empty() || !news_.ready())
        return;
    news_.tell(QString::fromStdString(pending_.take(sim::bodyCount(t))));
    ++told_;
}

void SkyVoice::answer(KeyboardLaunch::Step step, const KeyboardLaunch& keys)
{
    using Step = KeyboardLaunch::Step;
    std::string words;
    switch (step) {
    case Step::PointMoved:
        words = "発射点、" + sim::placeWords({keys.point().x(), keys.point().y()}, frame_);
        break;
    case Step::Pressed:
        words = "構え、" + sim::velocityWords(keys.aim());
        break;
    case Step::Aimed:
        words = sim::velocityWords(keys.aim());
        break;
    case Step::NoRoom:
        words = "空きがないので投げられません";
        break;
    case Step::Cancelled:
        words = "取り消しました";
        break;
    case Step::NotMine:
    case Step::Held:
    case Step::Launched:
        return;
    }
    answer(QString::fromStdString(words));
}

void SkyVoice::answer(const QString& words)
{
    answers_->tell(words);
    ++told_;
}
