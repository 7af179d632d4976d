#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QProcess>

#include "balance_plot.h"
#include "key_chord.h"
#include "launch_keys.h"
#include "monitor_recorder.h"
#include "orbit_clock.h"
#include "private_screen.h"
#include "pulse_server.h"
#include "start_planet_path.h"
#include "stereo_recording.h"
#include "tone_player.h"
#include "tool_run.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"
#include "wait_for.h"

// Hears the real program as a user with sound on would, on a private X
// server and a PulseAudio server of its own whose null sink is recorded:
// a few orbits of the start-up scene, drawn for docs/ as a spectrogram (by
// sox) and as the left-right balance beside the planet's place, with the
// recording's figures printed; then a few keyboard launches, each timed
// from the key to its sound. It only prints figures: nothing passes or
// fails on them; it exits non-zero only when it could not record.
//
//   veltrisa_sound_picture <output folder> [orbits]   3 orbits by default

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kTicksPerSecond = 100;
// Near enough to plan the recording's length.
constexpr double kOrbitSeconds = 53;
constexpr double kWindowSeconds = 0.25;
const QStringList kSoundOn{QStringLiteral("--sound")};

void waitForStream(const PulseServer& server, const VeltrisaApp& app)
{
    if (!waitFor([&] { return server.streamsOf(app.pid()) == 1; }, 10s))
        throw std::runtime_error("no stream from the program on the sound server");
}

void quit(VeltrisaApp& app)
{
    if (std::optional<std::string> fault = app.quit())
        throw std::runtime_error(*fault);
}

double dbfs(double meanSquare)
{
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -200;
}

// The whole orbits heard, and the orbit clock at the ends of the recording.
struct Orbits {
    StereoRecording recording{{}};
    double firstSecond = 0;
    double lastSecond = 0;
    int firstTick = 0;
    int lastTick = 0;
    double turns = 0;
    std::optional<double> playbackLatencyMs;
};

std::vector<BalancePlot::Point> pointsOf(const Orbits& heard)
{
    const StartPlanetPath path(static_cast<int>(heard.lastTick) + 1);
    const double ticksPerSecond =
        (heard.lastTick - heard.firstTick) / (heard.lastSecond - heard.firstSecond);
    const int frames = StereoRecording::framesOf(kWindowSeconds);
    std::vector<BalancePlot::Point> points;
    for (double from = heard.firstSecond; from + kWindowSeconds <= heard.lastSecond;
         from += kWindowSeconds) {
        const int first = StereoRecording::framesOf(from);
        const StereoRecording::Energy e = heard.recording.energy(first, frames);
        const double tick =
            heard.firstTick + (from + kWindowSeconds / 2 - heard.firstSecond) * ticksPerSecond;
        points.push_back({from - heard.firstSecond, e.balance(),
                          path.side(static_cast<int>(std::lround(tick))), dbfs(e.total() / 2),
                          heard.recording.peakDbfs(first, frames)});
    }
    return points;
}

void runSpectrogram(const QString& raw, const Orbits& heard, const QString& title,
                    const QString& png)
{
    const QStringList arguments{"-t",
                                "raw",
                                "-r",
                                QString::number(StereoRecording::kRate),
                                "-e",
                                "floating-point",
                                "-b",
                                "32",
                                "-c",
                                "2",
                                raw,
                                "-n",
                                "trim",
                                QString::number(heard.firstSecond),
                                QString::number(heard.lastSecond - heard.firstSecond),
                                "remix",
                                "-",
                                "rate",
                                "4k",
                                "spectrogram",
                                "-x",
                                "1600",
                                "-y",
                                "513",
                                "-z",
                                "90",
                                "-t",
                                title,
                                "-o",
                                png};
    QProcess sox;
    sox.start("sox", arguments);
    if (!sox.waitForFinished(120000) || sox.exitStatus() != QProcess::NormalExit ||
        sox.exitCode() != 0)
        throw std::runtime_error("sox could not draw the spectrogram: " +
                                 sox.readAllStandardError().toStdString());
}

void save(const QImage& image, const QString& path)
{
    if (!image.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::cout << "wrote " << path.toStdString() << '\n';
}

// Per orbit: how far left and right it was heard and where, its level, and
// the planet's pitch at each quarter.
void printOrbitFigures(const Orbits& heard, const std::vector<BalancePlot::Point>& points)
{
    const double ticksPerSecond =
        (heard.lastTick - heard.firstTick) / (heard.lastSecond - heard.firstSecond);
    const double orbitSeconds = (heard.lastSecond - heard.firstSecond) / heard.turns;
    std::printf("\n%.1f s recorded, %d ticks (%.1f a second): %.2f orbits of %.1f s\n",
                heard.lastSecond - heard.firstSecond, heard.lastTick - heard.firstTick,
                ticksPerSecond, heard.turns, orbitSeconds);
    std::printf("peak %.2f dBFS over the whole recording\n", heard.recording.peakDbfs());
    if (heard.playbackLatencyMs)
        std::printf(
            "the program's stream: %.1f ms from its write to the sink's output, as the "
            "server reckons it\n",
            *heard.playbackLatencyMs);
    std::printf("%6s %22s %22s %11s %11s   %s\n", "orbit", "most left (balance, s)",
                "most right (balance, s)", "peak dBFS", "RMS dBFS", "pitch at each quarter, Hz");
    for (int orbit = 0; (orbit + 1) * orbitSeconds <= points.back().seconds + kWindowSeconds;
         ++orbit) {
        const double from = orbit * orbitSeconds;
        auto inOrbit = [&](const BalancePlot::Point& p) {
            return p.seconds >= from && p.seconds < from + orbitSeconds;
        };
        const BalancePlot::Point* left = nullptr;
        const BalancePlot::Point* right = nullptr;
        double peak = -200;
        double energy = 0;
        int count = 0;
        for (const BalancePlot::Point& p : points) {
            if (!inOrbit(p))
                continue;
            if (!left || p.heard < left->heard)
                left = &p;
            if (!right || p.heard > right->heard)
                right = &p;
            peak = std::max(peak, p.peakDbfs);
            energy += std::pow(10, p.rmsDbfs / 10);
            ++count;
        }
        std::printf("%6d %12.3f %8.1f %13.3f %8.1f %11.2f %11.2f  ", orbit + 1, left->heard,
                    left->seconds, right->heard, right->seconds, peak, dbfs(energy / count));
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double at = heard.firstSecond + from + (quarter + 0.5) * orbitSeconds / 4;
            std::printf(" %6.0f", heard.recording.strongestFrequency(StereoRecording::framesOf(at),
                                                                     StereoRecording::framesOf(0.5),
                                                                     50, 2400, 1));
        }
        std::printf("\n");
    }
}

void hearOrbits(const PulseServer& server, double orbits, const QDir& folder)
{
    VeltrisaApp app(server.clientEntries(), kSoundOn);
    waitForStream(server, app);
    MonitorRecorder recorder(server);
    const OrbitClock clock(app);
    Orbits heard;
    const std::optional<double> firstAngle = clock.angle();
    heard.firstSecond = recorder.seconds();
    const double seconds = orbits * kOrbitSeconds;
    if (!firstAngle || !recorder.waitForSeconds(heard.firstSecond + seconds / 2, 600s))
        throw std::runtime_error("the first half of the orbits was not recorded");
    heard.playbackLatencyMs = server.playbackLatencyMs(app.pid());
    if (!recorder.waitForSeconds(heard.firstSecond + seconds, 600s))
        throw std::runtime_error("the orbits were not recorded");
    const std::optional<double> lastAngle = clock.angle();
    heard.lastSecond = recorder.seconds();
    heard.recording = recorder.stop();
    quit(app);
    if (!lastAngle)
        throw std::runtime_error("the planet was lost from its orbit");
    // The program ticks 100 times a second, or less on a busy machine: the
    // angles tell which turn.
    const StartPlanetPath path(
        static_cast<int>((heard.lastSecond - heard.firstSecond) * kTicksPerSecond * 1.2) + 1000);
    heard.firstTick = path.tickAt(*firstAngle, 0);
    heard.lastTick = path.tickAt(
        *lastAngle, heard.firstTick +
                        static_cast<int>((heard.lastSecond - heard.firstSecond) * kTicksPerSecond));
    heard.turns = path.turns(heard.firstTick, heard.lastTick);

    const std::vector<BalancePlot::Point> points = pointsOf(heard);
    const QString title = QString("Veltrisa --sound, the start-up scene: %1 orbits of the planet")
                              .arg(orbits, 0, 'g', 3);
    runSpectrogram(recorder.file(), heard, title, folder.filePath("sound-startup-spectrogram.png"));
    std::cout << "wrote " << folder.filePath("sound-startup-spectrogram.png").toStdString() << '\n';
    save(BalancePlot(title, points).draw(), folder.filePath("sound-startup-balance.png"));
    printOrbitFigures(heard, points);
}

// Keyboard launches from points clear of the start-up pair, each in a
// fresh start-up scene: in a sky of more bodies the launch's sound stands
// out less from their tones.
struct Launch {
    QPoint from;
    QPoint to;
};

const Launch kLaunches[] = {
    {{60, 440}, {100, 440}},  {{470, 40}, {440, 60}}, {{60, 60}, {60, 100}},
    {{450, 440}, {450, 400}}, {{40, 250}, {40, 290}},
};

// A click above anything the program plays, to find the recording's frames
// on the clock: 10 ms of 3 kHz, then silence.
constexpr double kClickHz = 3000;
constexpr double kClickLevel = 0.25;
// The onset is told against the quiet before it.
constexpr double kQuietBeforeKey = 0.3;
constexpr double kOnsetFactor = 3;
constexpr double kOnsetFloor = 1e-5;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// One xdotool for the whole launch, reading its commands from its standard
// input: a key goes out within a fraction of a millisecond of being asked
// for, where starting xdotool for it would take tens. An answer to a
// question after the key tells when it has gone.
class KeySender {
public:
    KeySender()
        : xdotool_("xdotool", {"-"}, QProcessEnvironment::systemEnvironment()),
          keymap_(runTool("xmodmap", {"-pke"}).value_or(QByteArray()))
    {
        if (keymap_.isEmpty() || !answered())
            throw std::runtime_error("xdotool does not take commands from its input");
    }

    void send(const QString& key) const
    {
        const QByteArray code = QByteArray::number(KeyChord(key, keymap_).keycodes().first());
        // Without a pause after each, which xdotool makes 12 ms by default.
        xdotool_.write("keydown --delay 0 " + code + "\nkeyup --delay 0 " + code + "\n");
        if (!answered())
            throw std::runtime_error("xdotool did not send the key");
    }

private:
    bool answered() const
    {
        xdotool_.write("getmouselocation\n");
        return xdotool_.readLine(10s).has_value();
    }

    mutable ChildProcess xdotool_;
    QByteArray keymap_;
};

struct LaunchTiming {
    // From the moment the key had been sent; it went within xdotoolMs
    // before.
    std::optional<double> keyToSoundMs;
    double xdotoolMs = 0;
    std::optional<double> clickPathMs;
    std::optional<double> programPathMs;
};

std::vector<float> click()
{
    std::vector<float> frames = TonePlayer::tone(kClickHz, 0.01, kClickLevel, kClickLevel);
    frames.resize(frames.size() + static_cast<std::size_t>(2 * StereoRecording::framesOf(0.02)));
    return frames;
}

// The key's time on the recording's frames, from the click's: both on the
// same steady clock.
LaunchTiming timeLaunch(const PulseServer& server, const Launch& launch)
{
    VeltrisaApp app(server.clientEntries(), kSoundOn);
    waitForStream(server, app);
    app.focusMainForTheKeysAlone();
    MonitorRecorder recorder(server);
    TonePlayer player(server);
    for (const QString& key : arrowKeys(launch.from - clientPixelOfTwips(kHeavyStartTwips)))
        app.pressKey(key);
    app.pressKey("space");
    for (const QString& key : arrowKeys(launch.to - launch.from))
        app.pressKey(key);
    LaunchTiming timing;
    timing.clickPathMs = server.playbackLatencyMs(player.pid());
    const Clock::time_point clicked = player.play(click());
    recorder.waitForSeconds(recorder.seconds() + kQuietBeforeKey, 10s);
    const KeySender sender;
    const Clock::time_point sending = Clock::now();
    sender.send("space");
    const Clock::time_point pressed = Clock::now();
    timing.xdotoolMs = milliseconds(pressed - sending);
    recorder.waitForSeconds(recorder.seconds() + 0.5, 10s);
    timing.programPathMs = server.playbackLatencyMs(app.pid());
    const StereoRecording recording = recorder.stop();
    quit(app);

    const std::optional<int> clickFrame = recording.toneAfter(0, kClickHz, kClickLevel / 2);
    if (!clickFrame)
        throw std::runtime_error("the click was not recorded");
    const int keyFrame =
        *clickFrame + StereoRecording::framesOf(milliseconds(pressed - clicked) / 1000);
    const std::optional<int> onset =
        recording.onsetAfter(keyFrame - StereoRecording::framesOf(0.02), kOnsetFactor, kOnsetFloor);
    if (onset)
        timing.keyToSoundMs = 1000.0 * (*onset - keyFrame) / StereoRecording::kRate;
    return timing;
}

void timeLaunches(const PulseServer& server)
{
    std::printf(
        "\nfrom the key to the launch's sound, on the recording's frames placed by a pacat "
        "click:\n");
    std::vector<double> latencies;
    for (const Launch& launch : kLaunches) {
        const LaunchTiming t = timeLaunch(server, launch);
        if (t.keyToSoundMs)
            latencies.push_back(*t.keyToSoundMs);
        if (t.keyToSoundMs)
            std::printf("  %5.1f ms", *t.keyToSoundMs);
        else
            std::printf("  no sound");
        std::printf(
            "   the key went within %.2f ms before; as the server reckons them: the "
            "click's stream %.1f ms, the program's %.1f ms\n",
            t.xdotoolMs, t.clickPathMs.value_or(-1), t.programPathMs.value_or(-1));
    }
    if (latencies.empty())
        return;
    std::sort(latencies.begin(), latencies.end());
    std::printf("  median %.1f ms of %zu launches, %.1f to %.1f; low by the click's own path\n",
                latencies[latencies.size() / 2], latencies.size(), latencies.front(),
                latencies.back());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: veltrisa_sound_picture <output folder> [orbits]\n";
        return 2;
    }
    const QString folderName = QString::fromLocal8Bit(argv[1]);
    const double orbits = argc > 2 ? std::max(0.25, std::atof(argv[2])) : 3;
    try {
        if (!QDir().mkpath(folderName))
            throw std::runtime_error("cannot create " + folderName.toStdString());
        PrivateScreen screen(argc, argv);
        PulseServer server;
        hearOrbits(server, orbits, QDir(folderName));
        timeLaunches(server);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "veltrisa_sound_picture: " << error.what() << '\n';
        return 1;
    }
}
