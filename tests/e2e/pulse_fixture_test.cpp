#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "monitor_recorder.h"
#include "pulse_server.h"
#include "stereo_recording.h"
#include "tone_player.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

// What a tone played into the test's server must sound like on the monitor:
// the same frequency, on the same side, at the same level, since the sink
// keeps floats and nothing between changes the volume.
struct ToneCase {
    const char* name;
    double frequency;
    double left;
    double right;
};

void PrintTo(const ToneCase& tone, std::ostream* out)
{
    *out << tone.name;
}

const ToneCase kTones[] = {
    {"LeftOnly440", 440, 0.5, 0},
    {"RightOnly880", 880, 0, 0.5},
    {"BothSides1500", 1500, 0.25, 0.25},
};

constexpr double kToneSeconds = 1.0;

class PulseFixtureTone : public ::testing::TestWithParam<ToneCase> {};

// The middle of the played tone: the frames of the highest level in a
// recording of silence around it.
int middleOfTone(const StereoRecording& recording)
{
    const int span = StereoRecording::framesOf(0.1);
    int loudest = 0;
    double most = -1;
    for (int first = 0; first + span <= recording.frames(); first += span / 2) {
        const double e = recording.energy(first, span).total();
        if (e > most) {
            most = e;
            loudest = first;
        }
    }
    return loudest;
}

TEST_P(PulseFixtureTone, IsRecordedFromTheMonitorAsItWasPlayed)
{
    const ToneCase& tone = GetParam();
    PulseServer server;
    MonitorRecorder recorder(server);
    {
        TonePlayer player(server);
        player.play(TonePlayer::tone(tone.frequency, kToneSeconds, tone.left, tone.right));
        ASSERT_TRUE(player.finish(10s)) << "pacat did not play its tone out";
    }
    ASSERT_TRUE(recorder.waitForSeconds(recorder.seconds() + 0.2, 10s));
    const StereoRecording recording = recorder.stop();

    const int middle = middleOfTone(recording);
    const int span = StereoRecording::framesOf(0.1);
    EXPECT_NEAR(recording.strongestFrequency(middle, span, 100, 3000), tone.frequency, 5);
    const StereoRecording::Energy e = recording.energy(middle, span);
    EXPECT_NEAR(std::sqrt(2 * e.left), tone.left, 0.01)
        << "left, as RMS times the square root of 2";
    EXPECT_NEAR(std::sqrt(2 * e.right), tone.right, 0.01);
    EXPECT_NEAR(recording.peakDbfs(), 20 * std::log10(std::max(tone.left, tone.right)), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Tones, PulseFixtureTone, ::testing::ValuesIn(kTones),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PulseFixture, LeavesNoServerRunning)
{
    qint64 pid = 0;
    {
        PulseServer server;
        pid = server.pid();
        ASSERT_GT(pid, 0);
    }
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)))
        << "pulseaudio " << pid << " still runs";
}

}  // namespace
