/*
 * Checks which bodies get one of the four voices and which note each one holds. The fixture fills
 * a table of masses and pulls, runs the choice on it and reads back the holders, where the index
 * is the note and the value is the body's slot. One choice object lives through a whole test, so
 * each call starts from the holders the previous one left, and the order of calls matters. The
 * last test goes through the synth instead, with the start-up scene.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "sim/start_scene.h"
#include "sound/voice_choice.h"
#include "sound_probe.h"

namespace {

using Holders = sound::VoiceChoice::Holders;

// A table of bodies, each with a made-up pull.
class Choosing : public ::testing::Test {
protected:
    void body(int slot, double pull)
    {
        m_[slot] = 1;
        pulls_[slot] = pull;
    }

    // A 0 in the holders marks a free note and is dropped. Sorting removes the note order, so the
    // tests compare only who is voiced.
    std::vector<int> choose(int followed = 0)
    {
        const Holders& h = choice_.choose(m_, pulls_, followed);
        std::vector<int> slots;
        for (int s : h) {
            if (s != 0)
                slots.push_back(s);
        }
        std::sort(slots.begin(), slots.end());
        return slots;
    }

    // Gives -1 for a body without a voice. Reads the holders as the last choose() left them.
    int noteOf(int slot) const
    {
        const Holders& h = choice_.holders();
        auto at = std::find(h.begin(), h.end(), slot);
        return at == h.end() ? -1 : static_cast<int>(at - h.begin());
    }

    sound::VoiceChoice choice_;
    sound::VoiceChoice::Masses m_{};
    sound::VoiceChoice::Pulls pulls_{};
};

TEST_F(Choosing, TheFourPulledHardest)
{
    for (int s = 1; s <= 10; ++s)
        body(s, s == 3 ? 50 : s);
    EXPECT_EQ(choose(), (std::vector<int>{3, 8, 9, 10}));
}

TEST_F(Choosing, TheFollowedBodyFirstHoweverWeaklyPulled)
{
    for (int s = 1; s <= 10; ++s)
        body(s, s);
    EXPECT_EQ(choose(1), (std::vector<int>{1, 8, 9, 10}));
    int note = noteOf(1);
    // Followed no longer, slot 1 is the most weakly pulled of the voiced.
    EXPECT_EQ(choose(2), (std::vector<int>{2, 8, 9, 10}));
    // Slot 7 pulls harder than slot 2, but the one voice given up goes to the followed body.
    EXPECT_EQ(noteOf(2), note);
}

TEST_F(Choosing, FewerBodiesThanVoices)
{
    body(4, 0);
    body(9, 2);
    EXPECT_EQ(choose(), (std::vector<int>{4, 9}));
    EXPECT_EQ(choose(4), (std::vector<int>{4, 9}));
}

TEST_F(Choosing, AVoicedBodyKeepsItsVoiceUntilAnotherIsPulledTwiceAsHard)
{
    for (int s = 1; s <= 5; ++s)
        body(s, 10 * s);  // 10 is left out
    ASSERT_EQ(choose(), (std::vector<int>{2, 3, 4, 5}));
    int note = noteOf(2);
    // The weakest voiced body is slot 2 with a pull of 20, so the newcomer has to pass 40: 39
    // fails and 41 succeeds.
    pulls_[1] = 39;
    EXPECT_EQ(choose(), (std::vector<int>{2, 3, 4, 5})) << "pulled harder, not twice as hard";
    pulls_[1] = 41;
    EXPECT_EQ(choose(), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(noteOf(1), note) << "the newcomer takes the note given up";
    pulls_[1] = 25;
    EXPECT_EQ(choose(), (std::vector<int>{1, 3, 4, 5})) << "and keeps it as its pull falls back";
}

TEST_F(Choosing, ABodyKeepsItsNoteWhileOthersComeAndGo)
{
    for (int s = 1; s <= 4; ++s)
        body(s, 10);
    choose();
    std::vector<int> notes{noteOf(1), noteOf(2), noteOf(3), noteOf(4)};
    // Only the mass is cleared; the pull of 10 stays in the table.
    m_[2] = 0;
    body(7, 1);
    choose();
    EXPECT_EQ(noteOf(7), notes[1]);
    EXPECT_EQ(noteOf(1), notes[0]);
    EXPECT_EQ(noteOf(3), notes[2]);
    EXPECT_EQ(noteOf(4), notes[3]);
}

TEST_F(Choosing, TheFollowedBodyIsNeverTheOneToGiveItsVoiceUp)
{
    for (int s = 1; s <= 4; ++s)
        body(s, s);
    choose(1);
    body(20, 1000);
    // Slot 2, the weakest of those not followed, gives way to slot 20.
    EXPECT_EQ(choose(1), (std::vector<int>{1, 3, 4, 20}));
}

TEST_F(Choosing, NoVoiceForAGoneBodyNorForANonsenseFollowedSlot)
{
    body(5, 3);
    for (int followed : {-7, 0, 6, 51, 1000})
        EXPECT_EQ(choose(followed), (std::vector<int>{5})) << "following " << followed;
    m_[5] = 0;
    EXPECT_EQ(choose(5), (std::vector<int>{}));
}

TEST(VoicedSlots, TheStartUpSceneVoicesBothItsBodies)
{
    sound::SkySynth synth;
    sound::SkySnapshot sky;
    sky.window = soundtest::kWindow;
    sim::buildStartScene(sky.table, sky.window, sky.G);
    EXPECT_EQ(synth.voicedSlots(), (std::vector<int>{}));
    synth.hear(sky);
    EXPECT_EQ(synth.voicedSlots(), (std::vector<int>{1, 2}));
}

}  // namespace
