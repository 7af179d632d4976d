#pragma once

#include <array>

#include "sim/body_table.h"
#include "sound/tone_tuning.h"

namespace sound {

// Which bodies have the four voices, and on which note of the chord.
//
// The followed body always has a voice. The others go to the bodies pulled
// hardest (the greatest acceleration). A body keeps its voice, and its
// note, until it is gone or another body without a voice is pulled more than
// twice as hard as it; then the most weakly pulled of the voiced bodies
// other than the followed one gives its note up. A swap back needs the
// pulls to change fourfold the other way, so voices do not flap between two
// bodies pulled about equally.
class VoiceChoice {
public:
    using Pulls = std::array<double, sim::kSlotCount>;
    using Masses = std::array<sim::Mass, sim::kSlotCount>;
    // For each note, the slot that has it, 0 for none.
    using Holders = std::array<int, kNotes>;

    const Holders& choose(const Masses& m, const Pulls& pulls, int followed);
    const Holders& holders() const { return holders_; }

private:
    void dropGone(const Masses& m);
    void seatFollowed(const Masses& m, const Pulls& pulls, int followed);
    void fillFreeNotes(const Masses& m, const Pulls& pulls);
    void letStrongerIn(const Masses& m, const Pulls& pulls, int followed);
    bool holds(int slot) const;
    int strongestWithout(const Masses& m, const Pulls& pulls) const;
    int weakestNote(const Pulls& pulls, int followed) const;

    Holders holders_{};
};

}  // namespace sound
