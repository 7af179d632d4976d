#include "sim/recentring.h"

#include "sim/mass_colour.h"
#include "sim/mass_moments.h"

namespace sim {

GravityOffset recentre(BodyTable& t, Extent window, Canvas& canvas)
{
    MassMoments s = sumMassMoments(t);
    if (s.mass == 0)
        return {};
    GravityOffset offset{s.sx / s.mass - window.width / 2, s.sy / s.mass - window.height / 2};
    double cvx = s.px / s.mass;
    double cvy = s.py / s.mass;
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        if (t.m[i] == 0)
            continue;
        canvas.point(t.mx[i], t.my[i], kBlack);
        t.mx[i] = t.mx[i] - offset.gx;
        t.my[i] = t.my[i] - offset.gy;
        t.vx[i] = t.vx[i] - cvx;
        t.vy[i] = t.vy[i] - cvy;
        canvas.point(t.mx[i], t.my[i], massColour(t.m[i]));
    }
    return offset;
}

}  // namespace sim
