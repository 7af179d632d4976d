#pragma once

#include <chrono>
#include <functional>

#include <QImage>

// A picture taken again and again until it shows what is expected. When the
// time runs out, image is the last picture taken, for the failure message.
struct PolledShot {
    bool held = false;
    QImage image;
};

PolledShot grabUntil(const std::function<QImage()>& grab,
                     const std::function<bool(const QImage&)>& condition,
                     std::chrono::milliseconds timeout);
