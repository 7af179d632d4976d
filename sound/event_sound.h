#pragma once

#include <cstdint>

#include "sound/sine_table.h"

namespace sound {

// One short sound: a sine gliding from one pitch to another, with a quick
// rise and a smooth fall to silence.
struct EventShape {
    double fromHz = 440;
    double toHz = 440;
    float amplitude = 0.2f;
    double balance = 0.5;  // 0 left, 1 right
};

// The sound of one kind of event. However many events of the kind come, it
// starts at most once in a tenth of a second: events that come sooner wait,
// and become one sound, shaped by the latest of them.
class EventSound {
public:
    // Every sound lasts this long, less than the pause between two starts,
    // so that one has ended before the next begins.
    static constexpr double kSeconds = 0.09;
    static constexpr double kLeastPause = 0.1;

    EventSound(const SineTable& sine, int sampleRate);

    void request(const EventShape& shape);
    // Starts the waiting sound if it may start at sample `now`.
    void startIfDue(std::uint64_t now);
    void addTo(float* out, int frames);

private:
    float envelope() const;

    const SineTable* sine_;
    int sampleRate_;
    int length_;
    int attack_;
    std::uint64_t leastPause_;

    bool waiting_ = false;
    bool started_ = false;
    std::uint64_t lastStart_ = 0;
    EventShape shape_;

    int left_ = 0;  // samples still to play
    std::uint32_t phase_ = 0;
    double increment_ = 0;
    double glide_ = 1;
    float leftGain_ = 0;
    float rightGain_ = 0;
};

}  // namespace sound
