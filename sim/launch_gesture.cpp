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

void LaunchGesture::release(BodyTable& t, double x, double y, Canvas& canvas)
{
    if (setting) {
        int k = t.firstEmptySlot();
        if (k != 0) {
            t.m[k] = 1;
            t.mx[k] = setx;
            t.my[k] = sety;
            t.vx[k] = (x - setx) / kLaunchScale;
            t.vy[k] = (y - sety) / kLaunchScale;
        }
    }
    setting = false;
    eraseBand(canvas);
}

void LaunchGesture::eraseBand(Canvas& canvas) const
{
    canvas.line(omsx, omsy, setx, sety, kBlack);
}

}  // namespace sim
