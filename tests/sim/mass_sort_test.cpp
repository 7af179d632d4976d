#include "sim/mass_sort.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Each slot gets a position and velocity that name it, so that a test can
// tell where every slot's contents went.
sim::BodyTable tableOfMasses(const std::vector<sim::Mass>& masses)
{
    sim::BodyTable t;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        // The list counts from 0 and the slots from 1. Slots past its end get mass 0 but keep
        // their markers, so moves of empty slots show too.
        t.m[k] = k <= static_cast<int>(masses.size()) ? masses[k - 1] : 0;
        t.mx[k] = 100.0 * k;
        t.my[k] = 200.0 * k;
        t.vx[k] = k;
        t.vy[k] = -k;
    }
    return t;
}

// Which original slot each slot 1.. now holds, read off its marker position.
std::vector<int> origins(const sim::BodyTable& t, int count)
{
    std::vector<int> from;
    for (int k = sim::kFirstSlot; k <= count; ++k)
        from.push_back(static_cast<int>(t.mx[k] / 100));
    return from;
}

using Body = std::tuple<sim::Mass, double, double, double, double>;

// Contents in an order that doesn't depend on the slots, so tables before and after a sort compare
// equal if whole slots were merely rearranged.
std::vector<Body> bodies(const sim::BodyTable& t)
{
    std::vector<Body> all;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
        all.emplace_back(t.m[k], t.mx[k], t.my[k], t.vx[k], t.vy[k]);
    std::sort(all.begin(), all.end());
    return all;
}

struct SortCase {
    const char* name;
    std::vector<sim::Mass> masses;
    std::vector<int> origins;  // of slots 1 .. origins.size() after the sort
};

class MassSort : public ::testing::TestWithParam<SortCase> {};

// What the sort returns says where every slot went, as the table shows it.
TEST_P(MassSort, MovesWholeSlotsHeaviestFirst)
{
    sim::BodyTable t = tableOfMasses(GetParam().masses);
    sim::BodyTable before = t;
    sim::SlotMoves moves = sim::sortByMass(t);

    EXPECT_EQ(origins(t, static_cast<int>(GetParam().origins.size())), GetParam().origins);
    EXPECT_EQ(bodies(t), bodies(before)) << "every body keeps its values";
    EXPECT_TRUE(std::is_sorted(t.m.begin() + 1, t.m.end(), std::greater<>()));
    EXPECT_EQ(moves[0], 0);
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
        EXPECT_EQ(origins(t, sim::kLastSlot)[moves[k] - 1], k) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MassSort,
    ::testing::Values(
        SortCase{"EmptyTableUnchanged", {}, {1, 2, 3, 4, 5}},
        SortCase{"SortedTableUnchangedEvenAmongEquals", {9, 5, 5, 2, 2, 1}, {1, 2, 3, 4, 5, 6}},
        SortCase{"EmptySlotContentsMoveToo", {0, 5, 0, 7}, {4, 2, 3, 1}},
        SortCase{"EqualMassesMaySwap", {1, 1, 5}, {3, 2, 1}},
        // Where slots go round in a cycle, where each went and what each
        // holds differ.
        SortCase{"ACycleOfThreeSlots", {1, 3, 2}, {2, 3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
