#include "recentring.h"

#include "mass_colour.h"

namespace {

struct Moments {
    double mass = 0;
    double gx = 0;
    double gy = 0;
    double px = 0;
    double py = 0;
};

// Empty slots weigh 0 and so add nothing.
Moments sumMoments(const BodyTable& t)
{
    Moments s;
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        double m = static_cast<double>(t.m[i]);
        s.mass = s.mass + m;
        s.gx = s.gx + t.mx[i] * m;
        s.gy = s.gy + t.my[i] * m;
        s.px = s.px + t.vx[i] * m;
        s.py = s.py + t.vy[i] * m;
    }
    return s;
}

}  // namespace

GravityOffset recentre(BodyTable& t, Extent window, Canvas& canvas)
{
    Moments s = sumMoments(t);
    if (s.mass == 0)
        return {};
    GravityOffset offset{s.gx / s.mass - window.width / 2, s.gy / s.mass - window.height / 2};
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
