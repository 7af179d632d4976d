#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launch_keys.h"
#include "monitor_recorder.h"
#include "orbit_clock.h"
#include "pulse_server.h"
#include "start_planet_path.h"
#include "stereo_recording.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStreamTimeout = 10s;
// The headroom the sound keeps, as it reaches the sink.
constexpr double kCeilingDbfs = -6;
// Enough of the program's own clock to be sure it runs on.
constexpr double kTicksRunning = 50;

const QStringList kSoundOn{QStringLiteral("--sound")};

// The program with the test's own sound server, and the light start-up body
// as its clock.
class Heard : public ::testing::Test {
protected:
    // Whether the program went on ticking, about that many more ticks.
    bool runsOn(const VeltrisaApp& app, double ticks) const
    {
        const OrbitClock clock(app);
        const std::optional<double> from = clock.angle();
        if (!from)
            return false;
        return waitFor(
            [&] {
                const std::optional<double> now = clock.angle();
                return now && std::remainder(*now - *from, 2 * std::numbers::pi) >=
                                  ticks * OrbitClock::radiansPerTick();
            },
            VeltrisaApp::kShotTimeout);
    }

    // The program playing, the recorder running.
    void startHearing(const VeltrisaApp& app)
    {
        ASSERT_TRUE(waitForStreams(app, 1)) << "no stream from the program";
        recorder.emplace(server);
    }

    bool waitForStreams(const VeltrisaApp& app, int count) const
    {
        return waitFor([&] { return server.streamsOf(app.pid()) == count; }, kStreamTimeout);
    }

    PulseServer server;
    std::optional<MonitorRecorder> recorder;
};

TEST_F(Heard, TheOptionPlaysOneStreamFromTheProgram)
{
    VeltrisaApp app(server.clientEntries(), kSoundOn);
    ASSERT_TRUE(waitForStreams(app, 1)) << "no stream from the program on the sound server";
    ASSERT_TRUE(runsOn(app, kTicksRunning));
    EXPECT_EQ(server.streamsOf(app.pid()), 1);
    EXPECT_EQ(server.streams(), 1) << "a stream of someone else's";
    EXPECT_EQ(server.clientsOf(app.pid()), 1) << "one connection carries the one stream";
}

TEST_F(Heard, WithoutTheOptionTheProgramOpensNoConnectionUntilS)
{
    VeltrisaApp app(server.clientEntries());
    ASSERT_TRUE(runsOn(app, kTicksRunning));
    EXPECT_EQ(server.clientsOf(app.pid()), 0) << "a connection to the sound server, with sound off";
    EXPECT_EQ(server.streams(), 0);

    // The same look would have seen a connection.
    app.focusMainForTheKeysAlone();
    app.pressKey("s");
    EXPECT_TRUE(waitForStreams(app, 1)) << "S did not turn the sound on";
}

TEST_F(Heard, SSilencesTheProgram)
{
    VeltrisaApp app(server.clientEntries(), kSoundOn);
    ASSERT_TRUE(waitForStreams(app, 1));
    app.focusMainForTheKeysAlone();
    MonitorRecorder recorder(server);
    ASSERT_TRUE(recorder.waitForSeconds(1, 10s));
    const double beforeS = recorder.seconds();

    app.pressKey("s");
    ASSERT_TRUE(waitForStreams(app, 0)) << "the stream stayed after S";
    const double gone = recorder.seconds();
    ASSERT_TRUE(recorder.waitForSeconds(gone + 1, 10s));
    const StereoRecording recording = recorder.stop();

    EXPECT_GT(recording.peakDbfs(0, StereoRecording::framesOf(beforeS)), -40)
        << "the planet was not heard before S";
    // The recording comes a few milliseconds after the sink has played it.
    const int quietFrom = StereoRecording::framesOf(gone + 0.05);
    EXPECT_LT(recording.peakDbfs(quietFrom, recording.frames()), -120)
        << "sound after the stream had gone";
    EXPECT_TRUE(runsOn(app, kTicksRunning)) << "silenced, the program stopped ticking";
}

// With no server, turning the sound on is answered and changes nothing
// else: the program runs on and ends as it always does. A second S tries
// again.
struct NoServerCase {
    const char* name;
    QStringList arguments;
};

void PrintTo(const NoServerCase& c, std::ostream* out)
{
    *out << c.name;
}

const NoServerCase kNoServerCases[] = {
    {"SKey", {}},
    {"Option", kSoundOn},
};

class NoServer : public Heard, public ::testing::WithParamInterface<NoServerCase> {};

TEST_P(NoServer, SIsAnsweredAndTheProgramRunsOnAndExitsCleanly)
{
    VeltrisaApp app(server.missingServerEntries(), GetParam().arguments);
    app.focusMainForTheKeysAlone();
    for (int press = 0; press < 2; ++press) {
        app.pressKey("s");
        ASSERT_TRUE(runsOn(app, kTicksRunning)) << "the program stopped after S " << press + 1;
    }
    EXPECT_EQ(app.quit(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Starts, NoServer, ::testing::ValuesIn(kNoServerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A server that goes away silences the program, which runs on; once the
// server is back, S turns the sound on there again.
TEST_F(Heard, AServerThatGoesSilencesTheProgramAndSTriesAgain)
{
    VeltrisaApp app(server.clientEntries(), kSoundOn);
    ASSERT_TRUE(waitForStreams(app, 1));
    server.stop();
    ASSERT_TRUE(runsOn(app, kTicksRunning)) << "the program stopped with its server";
    server.start();
    app.focusMainForTheKeysAlone();
    app.pressKey("s");
    EXPECT_TRUE(waitForStreams(app, 1)) << "S did not play again on the server come back";
    EXPECT_TRUE(runsOn(app, kTicksRunning));
}

// Long enough for the planet to go a sixth of its orbit, well to the left.
constexpr double kListenSeconds = 8;
constexpr double kBalanceWindowSeconds = 0.5;
constexpr int kPathTicks = 2500;
// The recording of silence before a voice has faded in tells no side.
constexpr double kHeardEnergy = 1e-7;

double correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    const double n = static_cast<double>(a.size());
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / n;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        ab += (a[k] - meanA) * (b[k] - meanB);
        aa += (a[k] - meanA) * (a[k] - meanA);
        bb += (b[k] - meanB) * (b[k] - meanB);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The planet starts above the heavy body and goes round anticlockwise on
// the screen: left first. Where it was in each half second of the
// recording is the core's own run of the scene, at the ticks the orbit
// clock read on the screen as the recording began and ended.
TEST_F(Heard, TheStartUpPlanetIsHeardLeaningLeftAsItGoesLeft)
{
    VeltrisaApp app(server.clientEntries(), kSoundOn);
    ASSERT_NO_FATAL_FAILURE(startHearing(app));
    const OrbitClock clock(app);
    const std::optional<double> firstAngle = clock.angle();
    const double firstSecond = recorder->seconds();
    ASSERT_TRUE(recorder->waitForSeconds(firstSecond + kListenSeconds, 30s));
    const std::optional<double> lastAngle = clock.angle();
    const double lastSecond = recorder->seconds();
    const StereoRecording recording = recorder->stop();
    ASSERT_TRUE(firstAngle && lastAngle) << "the planet was not found on its orbit";

    // Within the first half orbit, where each angle is met once.
    const StartPlanetPath path(kPathTicks);
    const int firstTick = path.tickAt(*firstAngle, 0);
    const int lastTick = path.tickAt(*lastAngle, 0);
    const double ticksPerSecond = (lastTick - firstTick) / (lastSecond - firstSecond);
    std::vector<double> heard;
    std::vector<double> seen;
    std::string table;
    for (double from = firstSecond; from + kBalanceWindowSeconds <= lastSecond;
         from += kBalanceWindowSeconds) {
        const StereoRecording::Energy e = recording.energy(
            StereoRecording::framesOf(from), StereoRecording::framesOf(kBalanceWindowSeconds));
        const double tick =
            firstTick + (from + kBalanceWindowSeconds / 2 - firstSecond) * ticksPerSecond;
        const double side = path.side(static_cast<int>(std::lround(tick)));
        table += "tick " + std::to_string(std::lround(tick)) + ": planet at " +
                 std::to_string(side) + ", heard at " + std::to_string(e.balance()) + "\n";
        if (e.total() < kHeardEnergy)
            continue;
        heard.push_back(e.balance());
        seen.push_back(side);
    }
    ASSERT_GE(heard.size(), 8u) << "the planet was not heard; " << table;
    EXPECT_GT(correlation(heard, seen), 0.9) << "the balance does not follow the planet; " << table;
    EXPECT_LT(seen.back(), -0.3) << "the planet did not go far enough left to tell; " << table;
    EXPECT_LT(heard.back(), -0.3) << "not heard on the left; " << table;
    EXPECT_LT(heard.back(), heard.front() - 0.2) << table;
    EXPECT_LE(recording.peakDbfs(), kCeilingDbfs);
}

// The launch goes from a point clear of the heavy body and the orbit,
// rightwards, as the launch tests make it.
const QPoint kLaunchFrom{60, 440};
const QPoint kLaunchTo{100, 440};
constexpr double kOnsetFactor = 4;
constexpr double kOnsetFloor = 1e-5;
constexpr double kPitchSpanSeconds = 0.015;

// What is new after the onset, span by span over its first 45 ms, where
// the launch's sound is loudest: the strongest frequency that was not there
// in the 200 ms before it. The launched body's own tone fades in later.
// The search starts below the launch's G4 and above the tones already
// sounding, one of which grows in those spans too, near 260 Hz: once, on a
// loaded machine, it outgrew the launch in the third span (270 Hz).
constexpr double kLaunchBandLowHz = 350;
constexpr double kLaunchBandHighHz = 1900;

std::vector<double> pitchesAfter(const StereoRecording& recording, int onset)
{
    std::vector<double> pitches;
    const int span = StereoRecording::framesOf(kPitchSpanSeconds);
    const int since = onset - StereoRecording::framesOf(0.2);
    for (int step = 0; step < 3; ++step)
        pitches.push_back(recording.strongestNewFrequency(onset + step * span, span, since,
                                                          kLaunchBandLowHz, kLaunchBandHighHz));
    return pitches;
}

TEST_F(Heard, AKeyboardLaunchBringsARisingSound)
{
    VeltrisaApp app(server.clientEntries(), kSoundOn);
    app.focusMainForTheKeysAlone();
    for (const QString& key : arrowKeys(kLaunchFrom - clientPixelOfTwips(kHeavyStartTwips)))
        app.pressKey(key);
    app.pressKey("space");
    for (const QString& key : arrowKeys(kLaunchTo - kLaunchFrom))
        app.pressKey(key);
    ASSERT_NO_FATAL_FAILURE(startHearing(app));
    ASSERT_TRUE(recorder->waitForSeconds(0.5, 10s));
    const double released = recorder->seconds();
    app.pressKey("space");
    ASSERT_TRUE(recorder->waitForSeconds(released + 1.5, 10s));
    const StereoRecording recording = recorder->stop();

    // The file lags the sink by the recording's latency: the release's
    // frame is at most that early.
    const std::optional<int> onset =
        recording.onsetAfter(StereoRecording::framesOf(released), kOnsetFactor, kOnsetFloor);
    ASSERT_TRUE(onset) << "no sound began after the launch";
    EXPECT_LT(*onset, StereoRecording::framesOf(released + 1)) << "heard a second after the launch";
    const std::vector<double> pitches = pitchesAfter(recording, *onset);
    std::string heard;
    for (double p : pitches)
        heard += std::to_string(p) + " Hz ";
    EXPECT_TRUE(std::is_sorted(pitches.begin(), pitches.end())) << heard;
    EXPECT_GT(pitches.back(), 1.2 * pitches.front()) << "not rising; " << heard;
    EXPECT_LE(recording.peakDbfs(), kCeilingDbfs) << "the launch on top of the tones";
}

}  // namespace
