#include "polled_shot.h"

#include "wait_for.h"

PolledShot grabUntil(const std::function<QImage()>& grab,
                     const std::function<bool(const QImage&)>& condition,
                     std::chrono::milliseconds timeout)
{
    PolledShot shot;
    // Each poll stores its picture before testing it, so the latest one is still there after a
    // timeout.
    shot.held = waitFor([&] { return condition(shot.image = grab()); }, timeout);
    return shot;
}
