#pragma once

#include <array>
#include <atomic>

namespace sound {

// Hands the newest value from one writer thread to one reader thread
// without either ever waiting: three buffers, one being written, one being
// read and one in between, swapped by a single atomic exchange. The reader
// gets the latest value published; older ones it did not take are dropped.
template <class T>
class SnapshotMailbox {
public:
    // The writer's buffer, to fill before publish().
    T& draft() { return buffers_[back_]; }

    void publish() { back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kIndex; }

    // Whether a value newer than the last one taken was published; if so,
    // current() is that value until the next take.
    bool take()
    {
        if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0)
            return false;
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
        return true;
    }

    const T& current() const { return buffers_[front_]; }

private:
    static constexpr int kIndex = 3;
    static constexpr int kFresh = 4;

    std::array<T, 3> buffers_{};
    int back_ = 0;
    std::atomic<int> middle_{1};
    int front_ = 2;
};

}  // namespace sound
