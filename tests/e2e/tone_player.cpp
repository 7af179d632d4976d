/*
 * Plays float frames on the test server's sink through one pacat process, which stays open between
 * sounds so that its start-up time does not delay them. The constructor returns only once the
 * server lists the stream; play may then be called repeatedly, until finish closes the input.
 */
#include "tone_player.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "stereo_recording.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStartTimeout = 10s;

QStringList pacatArguments()
{
    return {QStringLiteral("--playback"),
            QStringLiteral("--device=") + PulseServer::kSink,
            QStringLiteral("--format=float32le"),
            QStringLiteral("--rate=") + QString::number(StereoRecording::kRate),
            QStringLiteral("--channels=2"),
            QStringLiteral("--latency-msec=10"),
            QStringLiteral("--raw")};
}

}  // namespace

TonePlayer::TonePlayer(const PulseServer& server)
{
    pacat_.emplace(QStringLiteral("pacat"), pacatArguments(), server.clientEnvironment());
    if (!waitFor([&] { return server.streamsOf(pacat_->pid()) == 1; }, kStartTimeout))
        throw std::runtime_error("pacat's stream did not come to the sound server");
}

TonePlayer::Clock::time_point TonePlayer::play(const std::vector<float>& frames)
{
    // Read before the write, so the time returned is when the frames were handed over, not when
    // they are heard.
    const Clock::time_point handed = Clock::now();
    pacat_->write(QByteArray(reinterpret_cast<const char*>(frames.data()),
                             static_cast<qsizetype>(frames.size() * sizeof(float))));
    return handed;
}

bool TonePlayer::finish(std::chrono::milliseconds timeout)
{
    // The end of its input is what lets pacat play out what it holds and exit, so this must come
    // before the wait.
    pacat_->closeInput();
    return pacat_->waitForExit(timeout).has_value();
}

std::vector<float> TonePlayer::tone(double frequency, double seconds, double left, double right)
{
    std::vector<float> frames;
    const int count = StereoRecording::framesOf(seconds);
    // The sine starts at zero, and each frame adds two floats: 0.01 s makes 480 frames and 960
    // floats.
    for (int n = 0; n < count; ++n) {
        const double s = std::sin(2 * std::numbers::pi * frequency * n / StereoRecording::kRate);
        frames.push_back(static_cast<float>(left * s));
        frames.push_back(static_cast<float>(right * s));
    }
    return frames;
}
