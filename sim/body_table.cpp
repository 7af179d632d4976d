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

}  // namespace sim
