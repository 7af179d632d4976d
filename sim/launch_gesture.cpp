#include "sim/launch_gesture.h"

namespace sim {

void LaunchGesture::press(double x, double y, Canvas& canvas)
{
    if (setting)
        eraseBand(canvas);
    setx = x;
    sety = y;
    setting = true;
}

void LaunchGesture::move(double x, double y)
{
    msx = x;
    msy = y;
}

void LaunchGesture::refreshBand(Canvas& canvas)
{
    if (!setting)
        return;
    eraseBand(canvas);
    canvas.line(msx, msy, setx, sety, kWhite);
    omsx = msx;
    omsy = msy;
}

int LaunchGesture::release(BodyTable& t, double x, double y, Canvas& canvas)
{
    int k = setting ? t.firstEmptySlot() : 0;
    if (k != 0) {
        t.m[k] = 1;
        t.mx[k] = setx;
        t.my[k] = sety;
        Velocity v = velocityTo(x, y);
        t.vx[k] = v.vx;
        t.vy[k] = v.vy;
    }
    setting = false;
    eraseBand(canvas);
    return k;
}

void LaunchGesture::cancel(Canvas& canvas)
{
    setting = false;
    eraseBand(canvas);
}

void LaunchGesture::eraseBand(Canvas& canvas) const
{
    canvas.line(omsx, omsy, setx, sety, kBlack);
}

Velocity LaunchGesture::velocityTo(double x, double y) const
{
    return {(x - setx) / kLaunchScale, (y - sety) / kLaunchScale};
}

}  // namespace sim
