#include "sim/mass_sort.h"

#include <utility>

namespace sim {

namespace {

void swapSlots(BodyTable& t, int a, int b)
{
    std::swap(t.m[a], t.m[b]);
    std::swap(t.mx[a], t.mx[b]);
    std::swap(t.my[a], t.my[b]);
    std::swap(t.vx[a], t.vx[b]);
    std::swap(t.vy[a], t.vy[b]);
}

}  // namespace

void sortByMass(BodyTable& t)
{
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        if (int heaviest = heaviestSlot(t, i))
            swapSlots(t, i, heaviest);
    }
}

}  // namespace sim
