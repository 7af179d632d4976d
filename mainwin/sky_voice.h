#pragma once

#include <cstdint>

#include "a11y/paced_notice.h"
#include "mainwin/keyboard_launch.h"
#include "sim/body_table.h"
#include "sim/sky_news.h"
#include "sim/sky_words.h"

class OutcomeNotice;
class QWidget;

// What the sky tells a screen reader while the focus stays where it is:
// launches, merges and bodies leaving the window as news, summed up and
// told at most once a second; and the answer to each launch key, told at
// once, through a notice of its own, so that neither cuts into the other.
class SkyVoice {
public:
    SkyVoice(QWidget* window, const sim::SkyFrame& frame, UiClock clock = {});

    void launched(sim::Velocity v);
    void merged(const sim::BodyTable& table, int survivor);
    void left();

    // Tells the news gathered so far once the paced notice is ready. Called
    // by every handler that can make news, the tick among them, so that news
    // kept back goes out as soon as its second is over.
    void tellNews(const sim::BodyTable& table);

    // The new place of the launch point, the velocity a launch held would
    // give, or what else the key did; a launch is told as news instead.
    void answer(KeyboardLaunch::Step step, const KeyboardLaunch& keys);

    // Any other key's answer, told as a launch key's is.
    void answer(const QString& words);

    // How many texts have been told so far, news and answers.
    std::uint64_t told() const { return told_; }

    OutcomeNotice* newsNotice() const { return news_.notice(); }
    OutcomeNotice* answerNotice() const { return answers_; }

private:
    sim::SkyFrame frame_;
    sim::SkyNews pending_;
    PacedNotice news_;
    OutcomeNotice* answers_;
    std::uint64_t told_ = 0;
};
