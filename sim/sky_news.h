#pragma once

#include <string>

#include "sim/body_table.h"
#include "sim/velocity.h"

namespace sim {

// What has happened in the sky since a screen reader was last told: bodies
// launched, merges and bodies that left the window. Events that come in a
// burst are summed up, so that 49 merges of one tick are told as one piece
// of news, and each event is told once: taking the news forgets it.
class SkyNews {
public:
    void launched(Velocity v);
    // A merge, with the mass of the body that remains.
    void merged(Mass survivor);
    void left();

    bool empty() const;

    // One sentence for each kind of event, launches first: "天体を投げました、
    // 速度 x 1 y 0。合体して質量 101。天体が画面の外へ出ました、残り 2 個";
    // bodies is how many remain now. Empty when nothing happened.
    std::string take(int bodies);

private:
    std::string launchWords() const;
    std::string mergeWords() const;
    std::string exitWords(int bodies) const;

    int launches_ = 0;
    Velocity lastLaunch_;
    int merges_ = 0;
    Mass heaviestSurvivor_ = 0;
    int exits_ = 0;
};

}  // namespace sim
