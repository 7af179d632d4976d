#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monitor_recorder.h"
#include "pixel_scan.h"
#include "pulse_server.h"
#include "start_orbit.h"
#include "start_planet_path.h"
#include "stereo_recording.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStreamTimeout = 10s;
// Enough of the program's own clock to be sure it runs on.
constexpr double kTicksRunning = 50;

const QStringList kSoundOn{QStringLiteral("--sound")};

double clockPixelsPerTick()
{
    return lightBodySpeedTwips() / kTwipsPerPixel;
}

// The program with the test's own sound server, and the light start-up body
// as its clock: it keeps a steady speed on its orbit, so how far it went
// counts ticks whatever the machine's load.
class Heard : public ::testing::Test {
protected:
    // Ticks since the start, from where the light body is on its orbit;
    // nothing when it was not found. Within the first half orbit.
    std::optional<double> ticksNow(const VeltrisaApp& app) const
    {
        PolledShot shot = app.grabMainUntil(
            [&](const QImage& image) { return orbit.find(image, kMassOneRed).has_value(); });
        if (!shot.held)
            return std::nullopt;
        return orbit.arc(clientPixelOfTwips(kLightStartTwips),
                         *orbit.find(shot.image, kMassOneRed)) /
               clockPixelsPerTick();
    }

    // Whether the program went on ticking, that many more ticks.
    bool runsOn(const VeltrisaApp& app, double ticks) const
    {
        std::optional<double> from = ticksNow(app);
        if (!from)
            return false;
        std::optional<double> now;
        return waitFor(
            [&] {
                now = ticksNow(app);
                return now && *now >= *from + ticks;
            },
            VeltrisaApp::kShotTimeout);
    }

    bool waitForStreams(const VeltrisaApp& app, int count) const
    {
        return waitFor([&] { return server.streamsOf(app.pid()) == count; }, kStreamTimeout);
    }

    PulseServer server;
    const StartOrbit orbit = StartOrbit::onMainWindow();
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

}  // namespace
