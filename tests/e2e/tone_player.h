#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "child_process.h"
#include "pulse_server.h"

// A stream of the test's own on a test PulseAudio server: pacat, playing the
// raw 32-bit float stereo frames it is handed at 48 kHz, with 10 ms of
// latency asked for. Until it is handed some it plays nothing.
class TonePlayer {
public:
    using Clock = std::chrono::steady_clock;

    // Waits until the stream is on the server; throws std::runtime_error when
    // it does not come.
    explicit TonePlayer(const PulseServer& server);

    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    // Plays left and right interleaved; when they were handed over.
    Clock::time_point play(const std::vector<float>& frames);
    // Lets what was handed over play out, and waits for pacat to end.
    bool finish(std::chrono::milliseconds timeout);

    qint64 pid() const { return pacat_->pid(); }

    // A sine tone, at `left` and `right` of full scale on each side.
    static std::vector<float> tone(double frequency, double seconds, double left, double right);

private:
    std::optional<ChildProcess> pacat_;
};
