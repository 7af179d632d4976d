#include "sim/mass_moments.h"

namespace sim {

MassMoments sumMassMoments(const BodyTable& t)
{
    MassMoments s;
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        double m = static_cast<double>(t.m[i]);
        s.mass = s.mass + m;
        s.sx = s.sx + t.mx[i] * m;
        s.sy = s.sy + t.my[i] * m;
        s.px = s.px + t.vx[i] * m;
        s.py = s.py + t.vy[i] * m;
    }
    return s;
}

}  // namespace sim
