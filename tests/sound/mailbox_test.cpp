/*
 * Exercises a mailbox between one writer and one reader: the writer fills draft() and calls
 * publish(), and the reader looks at current() after take() returns true. Three tests use a single
 * thread to pin down what each call shows, and the last runs the writer in its own thread against
 * a polling reader.
 */
#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

#include "sound/snapshot_mailbox.h"

namespace {

TEST(SnapshotMailbox, NothingToTakeBeforeTheFirstValue)
{
    sound::SnapshotMailbox<int> box;
    EXPECT_FALSE(box.take());
}

TEST(SnapshotMailbox, TheReaderGetsTheNewestValueOnce)
{
    sound::SnapshotMailbox<int> box;
    for (int v : {1, 2, 3}) {
        box.draft() = v;
        box.publish();
    }
    ASSERT_TRUE(box.take());
    EXPECT_EQ(box.current(), 3);
    EXPECT_FALSE(box.take());
    EXPECT_EQ(box.current(), 3);
    box.draft() = 4;
    box.publish();
    ASSERT_TRUE(box.take());
    EXPECT_EQ(box.current(), 4);
}

TEST(SnapshotMailbox, AValueTakenStaysWhileTheWriterGoesOn)
{
    sound::SnapshotMailbox<int> box;
    box.draft() = 1;
    box.publish();
    ASSERT_TRUE(box.take());
    for (int v = 2; v < 10; ++v) {
        box.draft() = v;
        box.publish();
        EXPECT_EQ(box.current(), 1);
    }
}

// A value big enough to be torn if a buffer were shared: every word holds
// the same count.
struct Stamped {
    std::array<std::uint64_t, 512> words{};
};

TEST(SnapshotMailbox, TheReaderOnlyEverSeesWholeValuesInOrder)
{
    sound::SnapshotMailbox<Stamped> box;
    constexpr std::uint64_t kValues = 200000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (std::uint64_t v = 1; v <= kValues; ++v) {
            box.draft().words.fill(v);
            box.publish();
        }
        done = true;
    });
    std::uint64_t last = 0;
    std::uint64_t taken = 0;
    bool whole = true;
    bool ordered = true;
    for (;;) {
        // Read before take(): if the flag was already set, the last publish came earlier, so an
        // empty box really means the end. Checked after a failed take(), it could turn true in
        // between and the final value would be missed.
        bool finished = done;
        if (!box.take()) {
            if (finished)
                break;
            continue;
        }
        const Stamped& s = box.current();
        std::uint64_t v = s.words[0];
        for (std::uint64_t w : s.words)
            whole = whole && w == v;
        // Values may be skipped but not repeated; the count starts at 1, so the first one passes
        // against 0.
        ordered = ordered && v > last;
        last = v;
        ++taken;
    }
    writer.join();
    EXPECT_TRUE(whole);
    EXPECT_TRUE(ordered);
    EXPECT_GT(taken, 0u);
    EXPECT_EQ(last, kValues);
}

}  // namespace
