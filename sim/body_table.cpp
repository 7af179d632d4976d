#include "sim/body_table.h"

namespace sim {

int BodyTable::firstEmptySlot() const
{
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        if (m[k] == 0)
            return k;
    }
    return 0;
}

int bodyCount(const BodyTable& t)
{
    int count = 0;
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        if (t.m[k] > 0)
            ++count;
    }
    return count;
}

int heaviestSlot(const BodyTable& t, int first)
{
    int heaviest = 0;
    for (int k = first; k <= kLastSlot; ++k) {
        if (t.m[k] > 0 && (heaviest == 0 || t.m[k] > t.m[heaviest]))
            heaviest = k;
    }
    return heaviest;
}

}  // namespace sim
