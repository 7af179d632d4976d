#include "sim/sky_news.h"

#include <algorithm>

#include "sim/sky_words.h"

namespace sim {

void SkyNews::launched(Velocity v)
{
    ++launches_;
    lastLaunch_ = v;
}

// A burst may merge into several bodies, or one body again and again: the
// heaviest of them is the one told.
void SkyNews::merged(Mass survivor)
{
    heaviestSurvivor_ = merges_ == 0 ? survivor : std::max(heaviestSurvivor_, survivor);
    ++merges_;
}

void SkyNews::left()
{
    ++exits_;
}

bool SkyNews::empty() const
{
    return launches_ == 0 && merges_ == 0 && exits_ == 0;
}

std::string SkyNews::take(int bodies)
{
    std::string news;
    for (const std::string& sentence : {launchWords(), mergeWords(), exitWords(bodies)}) {
        if (sentence.empty())
            continue;
        news += news.empty() ? sentence : "。" + sentence;
    }
    *this = SkyNews();
    return news;
}

std::string SkyNews::launchWords() const
{
    if (launches_ == 0)
        return "";
    if (launches_ == 1)
        return "天体を投げました、" + velocityWords(lastLaunch_);
    return "天体を " + std::to_string(launches_) + " 個投げました、最後は" +
           velocityWords(lastLaunch_);
}

std::string SkyNews::mergeWords() const
{
    if (merges_ == 0)
        return "";
    if (merges_ == 1)
        return "合体して質量 " + std::to_string(heaviestSurvivor_);
    return std::to_string(merges_) + " 回合体、最も重いのは質量 " +
           std::to_string(heaviestSurvivor_);
}

std::string SkyNews::exitWords(int bodies) const
{
    if (exits_ == 0)
        return "";
    std::string who = exits_ == 1 ? "天体が" : "天体 " + std::to_string(exits_) + " 個が";
    return who + "画面の外へ出ました、残り " + std::to_string(bodies) + " 個";
}

}  // namespace sim
