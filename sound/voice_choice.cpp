/*
 * Keeps a table of note holders from one call to the next and changes it as little as the pulls
 * allow. The order of steps matters: notes of vanished bodies are freed first, the followed body
 * is seated before the free notes are filled, and only then may stronger bodies displace weaker
 * ones. Slot 0 marks a free note throughout.
 */
#include "sound/voice_choice.h"

#include <algorithm>

namespace sound {

namespace {

constexpr double kChallengeRatio = 2;

// Stronger first; of two pulled equally, the lower slot.
bool pulledHarder(const VoiceChoice::Pulls& pulls, int a, int b)
{
    return pulls[a] > pulls[b] || (pulls[a] == pulls[b] && a < b);
}

}  // namespace

const VoiceChoice::Holders& VoiceChoice::choose(const Masses& m, const Pulls& pulls, int followed)
{
    dropGone(m);
    seatFollowed(m, pulls, followed);
    fillFreeNotes(m, pulls);
    letStrongerIn(m, pulls, followed);
    return holders_;
}

void VoiceChoice::dropGone(const Masses& m)
{
    for (int& slot : holders_) {
        // Only this entry is cleared; the others stay at their index and so keep their note.
        if (slot != 0 && m[slot] <= 0)
            slot = 0;
    }
}

void VoiceChoice::seatFollowed(const Masses& m, const Pulls& pulls, int followed)
{
    // The range test must come before m[followed], which it keeps within the array.
    if (followed < sim::kFirstSlot || followed > sim::kLastSlot || m[followed] <= 0 ||
        holds(followed))
        return;
    auto free = std::find(holders_.begin(), holders_.end(), 0);
    if (free != holders_.end()) {
        *free = followed;
        return;
    }
    // With no note free, the followed body takes the weakest one's without having to be pulled
    // harder.
    int note = weakestNote(pulls, followed);
    if (note >= 0)
        holders_[note] = followed;
}

void VoiceChoice::fillFreeNotes(const Masses& m, const Pulls& pulls)
{
    for (int& slot : holders_) {
        if (slot != 0)
            continue;
        // Bodies seated earlier in this loop count as holders, so none gets two notes.
        int next = strongestWithout(m, pulls);
        if (next == 0)
            return;
        slot = next;
    }
}

void VoiceChoice::letStrongerIn(const Masses& m, const Pulls& pulls, int followed)
{
    // Each round replaces one holder. With voiced pulls 1, 5, 6 and 7, a challenger at 2.5 takes
    // the note of 1, as 2.5 > 2; the displaced body cannot return, as 1 is not above 5.
    for (int round = 0; round < kNotes; ++round) {
        int challenger = strongestWithout(m, pulls);
        int note = weakestNote(pulls, followed);
        if (challenger == 0 || note < 0 ||
            !(pulls[challenger] > kChallengeRatio * pulls[holders_[note]]))
            return;
        holders_[note] = challenger;
    }
}

bool VoiceChoice::holds(int slot) const
{
    return std::find(holders_.begin(), holders_.end(), slot) != holders_.end();
}

int VoiceChoice::strongestWithout(const Masses& m, const Pulls& pulls) const
{
    int best = 0;
    for (int i = sim::kFirstSlot; i <= sim::kLastSlot; ++i) {
        if (m[i] > 0 && !holds(i) && (best == 0 || pulledHarder(pulls, i, best)))
            best = i;
    }
    return best;
}

// The note of the most weakly pulled voiced body, the followed one aside;
// -1 when no such note is held.
int VoiceChoice::weakestNote(const Pulls& pulls, int followed) const
{
    int weakest = -1;
    for (int k = 0; k < kNotes; ++k) {
        int slot = holders_[k];
        if (slot == 0 || slot == followed)
            continue;
        // The arguments are the current weakest, then the candidate: on a tie between slots 3 and
        // 7, slot 7 counts as weaker.
        if (weakest < 0 || pulledHarder(pulls, holders_[weakest], slot))
            weakest = k;
    }
    return weakest;
}

}  // namespace sound
