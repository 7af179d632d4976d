#pragma once

#include <cstdint>

#include "sim/body_table.h"
#include "sim/extent.h"

namespace sound {

// The sky as the sound hears it after one tick: the whole body table, and
// running totals of the events since the start. A reader that misses some
// snapshots still hears every burst once, as the totals it has not heard.
struct SkySnapshot {
    std::uint64_t tick = 0;
    sim::BodyTable table;
    double G = 100;
    // The window's outer size in twips: x over the width is the balance.
    sim::Extent window;
    // The slot the user follows, 0 for none.
    int followed = 0;

    std::uint64_t launches = 0;
    std::uint64_t merges = 0;
    // The mass that remained of the heaviest merge of the latest tick that
    // had one.
    sim::Mass mergedMass = 0;
    std::uint64_t exits = 0;
    // Where the latest body to leave was last seen, in twips.
    double exitX = 0;
    // The program's own announcements while a screen reader listens: each
    // one lowers the sound for a while, so that the words are heard.
    std::uint64_t announcements = 0;
};

}  // namespace sound
