// Runs the program and the reference window side by side, each on its own
// private X server, and prints what each costs over the same 15 s: CPU,
// ticks per second, the spread of the intervals between ticks, the time from
// start to the first drawn body (the reference's first paint), the time from
// start to each one's first paint after a tick (like for like: the first
// pixels either has drawn) and the peak resident memory. The start-up times
// are the medians of several starts side by side. It only prints figures:
// nothing here passes or fails; it exits non-zero only when it could not
// measure, with the reason on standard error.
//
//   veltrisa_measure [seconds [scene]]   a window of 15 s by default; every
//                                        scene, or the one of that key
//
// VELTRISA_MEASURED_PROGRAM names another build of the measured program,
// so that two builds can be measured by the same tool, one after the other.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include <unistd.h>
#include <xcb/xcb.h>

#include "child_process.h"
#include "scene_sound.h"
#include "xvfb_display.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kSettling = 3s;  // after both windows have painted
constexpr auto kStartTimeout = 20s;
constexpr auto kDrainPause = 50ms;
// Even, so that each side starts first equally often.
constexpr int kStartRounds = 6;

struct Scene {
    const char* key;
    const char* name;
    const char* programArgument;
    int referencePixels;
    int referenceRadius;    // pixels, as far out as the scene's bodies go
    int referenceBand = 0;  // pixels of a held drag's band; 0: no drag
    bool scaleFactor2 = false;
    bool unmapped = false;  // both windows unmapped before the window
    bool sound = false;     // the program plays into a private null sink
};

// The start-up scene: a body at the centre, one on a 130 px orbit. The
// orbits: a ring of bodies 3300 twips (220 px) from the centre. The drag:
// the program's mouse circles 100 px about the press, so its band is as
// long as the reference's.
constexpr Scene kScenes[] = {
    {"start", "start-up scene (2 bodies)", "start", 2, 130},
    {"orbits", "50 bodies on orbits", "orbits", 50, 220},
    {"panel", "start-up scene, panel open", "panel", 2, 130},
    {"drag", "start-up scene, a launch drag held, the mouse circling", "drag", 2, 130, 100},
    {"scale2", "start-up scene at scale factor 2", "start", 2, 130, 0, true},
    {"orbits-panel", "50 bodies on orbits, panel open", "orbits-panel", 50, 220},
    {"unmapped", "start-up scene, both windows unmapped", "start", 2, 130, 0, false, true},
    {"unseen", "start-up scene, the panel opened and closed, both windows unmapped", "unseen", 2,
     130, 0, false, true},
    {"orbits-unseen", "50 bodies on orbits, both windows unmapped", "orbits", 50, 220, 0, false,
     true},
    {"sound", "start-up scene, sound on", "start", 2, 130, 0, false, false, true},
};

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// What one measured process reports on its standard output.
struct Report {
    std::vector<std::int64_t> ticks;
    std::vector<std::int64_t> paints;
    // Wake-ups of a program asleep, with the ticks it had run in batches.
    std::vector<std::pair<std::int64_t, std::int64_t>> batches;
    std::optional<std::int64_t> firstPaint;
    std::optional<std::int64_t> firstDrawn;
    std::optional<int> bodies;
    std::optional<double> refreshHz;
};

void readReportLine(const std::string& line, Report& report)
{
    std::istringstream in(line);
    std::string what;
    std::int64_t value = 0;
    if (!(in >> what >> value))
        return;
    std::int64_t batchedTicks = 0;
    if (what == "batch" && in >> batchedTicks)
        report.batches.emplace_back(value, batchedTicks);
    if (what == "tick")
        report.ticks.push_back(value);
    else if (what == "repaint")
        report.paints.push_back(value);
    else if (what == "paint")
        report.firstPaint = value;
    else if (what == "drawn")
        report.firstDrawn = value;
    else if (what == "bodies")
        report.bodies = static_cast<int>(value);
    else if (what == "refresh")
        report.refreshHz = static_cast<double>(value) / 1000;
}

// A figure of each of the process's threads, read from its folder in
// /proc, summed.
double summedOverThreads(qint64 pid,
                         const std::function<double(const std::filesystem::path&)>& figure)
{
    double total = 0;
    std::error_code error;
    std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error))
        total += figure(task.path());
    return total;
}

// Process CPU time in ns, all threads: the scheduler's nanosecond sums of
// each thread, finer grained than the kernel's clock ticks.
double cpuTimeNs(qint64 pid)
{
    return summedOverThreads(pid, [](const std::filesystem::path& task) {
        std::ifstream sched(task / "schedstat");
        double ns = 0;
        return sched >> ns ? ns : 0.0;
    });
}

// How often the process's threads went to sleep and were woken again: the
// voluntary context switches of each thread, summed.
double wakeUps(qint64 pid)
{
    return summedOverThreads(pid, [](const std::filesystem::path& task) {
        std::ifstream status(task / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                return std::stod(line.substr(24));
        }
        return 0.0;
    });
}

double peakResidentMb(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

QProcessEnvironment onScreen(const XvfbDisplay& display, bool scaleFactor2)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    if (scaleFactor2)
        environment.insert("QT_SCALE_FACTOR", "2");
    return environment;
}

std::string describe(const ChildProcess::End& end)
{
    return end.crashed ? std::string("killed by a signal")
                       : "exit status " + std::to_string(end.status);
}

// Unmaps every mapped top-level window on the server, as a window manager
// does when a window is minimised.
void unmapTopLevels(const XvfbDisplay& display)
{
    xcb_connection_t* c = xcb_connect(display.name().toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        throw std::runtime_error("cannot connect to the X server at " +
                                 display.name().toStdString());
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (tree) {
        xcb_window_t* children = xcb_query_tree_children(tree);
        for (int k = 0; k < xcb_query_tree_children_length(tree); ++k)
            xcb_unmap_window(c, children[k]);
        std::free(tree);
    }
    // A round trip: the server has handled the unmaps once it answers.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

// One measured program on its own X server. The server comes up when the
// side is made; the program starts only when asked, so that both servers
// can be up before either program starts.
class Side {
public:
    explicit Side(const char* name) : name_(name) {}

    void start(const QString& program, const QStringList& arguments, bool scaleFactor2)
    {
        started_ = nowNs();
        process_.emplace(program, arguments, onScreen(screen_, scaleFactor2));
    }

    void unmap() { unmapTopLevels(screen_); }

    // Reads what the program has reported; throws when it has ended, since
    // nothing more can then be measured.
    void drain()
    {
        while (std::optional<QByteArray> line = process_->readLine(1ms))
            readReportLine(line->toStdString(), report_);
        if (std::optional<ChildProcess::End> end = process_->waitForExit(0ms))
            throw std::runtime_error(std::string(name_) + " ended (" + describe(*end) + ")");
    }

    qint64 pid() const { return process_->pid(); }
    qint64 serverPid() const { return screen_.pid(); }
    std::int64_t started() const { return started_; }
    const Report& report() const { return report_; }

private:
    const char* name_;
    XvfbDisplay screen_;
    std::int64_t started_ = 0;
    std::optional<ChildProcess> process_;
    Report report_;
};

struct Figures {
    double cpu = 0;  // share of one core, percent
    double serverCpu = 0;
    double wakeUpsPerSecond = 0;
    double paintsPerSecond = 0;
    double ticksPerSecond = 0;
    // How often the ticks woke the program: live ticks and batches.
    double tickWakeUpsPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    double peakMb = 0;
    int bodiesAtEnd = -1;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

std::size_t countWithin(const std::vector<std::int64_t>& times, std::int64_t from, std::int64_t to)
{
    return static_cast<std::size_t>(std::count_if(
        times.begin(), times.end(), [&](std::int64_t t) { return t >= from && t < to; }));
}

// The ticks run in batches between the first and the last wake-up within
// the window, over the time between them.
double batchedTicksPerSecond(const Report& report, std::int64_t from, std::int64_t to)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> inside;
    std::copy_if(report.batches.begin(), report.batches.end(), std::back_inserter(inside),
                 [&](const auto& b) { return b.first >= from && b.first < to; });
    if (inside.size() < 2)
        return 0;
    double ticks = static_cast<double>(inside.back().second - inside.front().second);
    return ticks * 1e9 / static_cast<double>(inside.back().first - inside.front().first);
}

void fillTicks(const Report& report, std::int64_t from, std::int64_t to, Figures& f)
{
    std::vector<std::int64_t> inside;
    std::copy_if(report.ticks.begin(), report.ticks.end(), std::back_inserter(inside),
                 [&](std::int64_t t) { return t >= from && t < to; });
    f.ticksPerSecond = static_cast<double>(inside.size()) * 1e9 / static_cast<double>(to - from);
    f.ticksPerSecond += batchedTicksPerSecond(report, from, to);
    std::size_t batches = static_cast<std::size_t>(
        std::count_if(report.batches.begin(), report.batches.end(),
                      [&](const auto& b) { return b.first >= from && b.first < to; }));
    f.tickWakeUpsPerSecond =
        static_cast<double>(inside.size() + batches) * 1e9 / static_cast<double>(to - from);
    std::vector<double> intervals;
    for (std::size_t k = 1; k < inside.size(); ++k)
        intervals.push_back(static_cast<double>(inside[k] - inside[k - 1]) / 1e6);
    f.p50Ms = percentile(intervals, 0.50);
    f.p99Ms = percentile(intervals, 0.99);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString measuredProgram()
{
    QString other = qEnvironmentVariable("VELTRISA_MEASURED_PROGRAM");
    return other.isEmpty() ? QStringLiteral(VELTRISA_MEASURED) : other;
}

// The program has started when it has drawn its first body; the reference
// when it has painted.
std::optional<std::int64_t> shownAt(const Side& side, bool needsBody)
{
    return needsBody ? side.report().firstDrawn : side.report().firstPaint;
}

double sinceStartMs(const Side& side, std::optional<std::int64_t> at)
{
    return static_cast<double>(*at - side.started()) / 1e6;
}

void drainFor(Side& a, Side& b, Clock::duration span)
{
    Clock::time_point end = Clock::now() + span;
    while (Clock::now() < end) {
        a.drain();
        b.drain();
        std::this_thread::sleep_for(kDrainPause);
    }
}

struct Window {
    std::int64_t from;
    std::int64_t to;
    double program[2];
    double server[2];
    double wakeUps[2];
};

void measureWindow(Side& side, Side& other, std::chrono::seconds length, Window& w, Window& v)
{
    w.from = v.from = nowNs();
    w.program[0] = cpuTimeNs(side.pid());
    w.server[0] = cpuTimeNs(side.serverPid());
    w.wakeUps[0] = wakeUps(side.pid());
    v.program[0] = cpuTimeNs(other.pid());
    v.server[0] = cpuTimeNs(other.serverPid());
    v.wakeUps[0] = wakeUps(other.pid());
    drainFor(side, other, length);
    w.to = v.to = nowNs();
    w.program[1] = cpuTimeNs(side.pid());
    w.server[1] = cpuTimeNs(side.serverPid());
    w.wakeUps[1] = wakeUps(side.pid());
    v.program[1] = cpuTimeNs(other.pid());
    v.server[1] = cpuTimeNs(other.serverPid());
    v.wakeUps[1] = wakeUps(other.pid());
    // The last batch of ticks of the window comes up to a second later.
    drainFor(side, other, 1500ms);
}

Figures figuresOf(const Side& side, const Window& w)
{
    Figures f;
    double span = static_cast<double>(w.to - w.from);
    f.cpu = 100 * (w.program[1] - w.program[0]) / span;
    f.serverCpu = 100 * (w.server[1] - w.server[0]) / span;
    f.wakeUpsPerSecond = (w.wakeUps[1] - w.wakeUps[0]) * 1e9 / span;
    f.paintsPerSecond =
        static_cast<double>(countWithin(side.report().paints, w.from, w.to)) * 1e9 / span;
    fillTicks(side.report(), w.from, w.to, f);
    f.peakMb = peakResidentMb(side.pid());
    f.bodiesAtEnd = side.report().bodies.value_or(-1);
    return f;
}

// The start-up times of one side over all its starts, in ms.
struct Starts {
    std::vector<double> shown;
    std::vector<double> drawn;

    void add(const Side& side, bool needsBody)
    {
        shown.push_back(sinceStartMs(side, shownAt(side, needsBody)));
        drawn.push_back(sinceStartMs(side, side.report().firstDrawn));
    }
};

// Both X servers are up before either program starts, so that neither start
// competes with a server still booting; which program starts first is given.
class SideBySide {
public:
    SideBySide(const Scene& scene, bool programFirst)
        : program("the program"), reference("the reference window")
    {
        if (programFirst) {
            startProgram(scene);
            startReference(scene);
        } else {
            startReference(scene);
            startProgram(scene);
        }
        waitUntilShown(scene);
    }

    Side program;
    Side reference;

private:
    void startProgram(const Scene& scene)
    {
        program.start(measuredProgram(),
                      SceneSound::programArguments(scene.programArgument, scene.sound),
                      scene.scaleFactor2);
    }

    void startReference(const Scene& scene)
    {
        reference.start(
            VELTRISA_REFERENCE,
            {QString::number(scene.referencePixels), QString::number(scene.referenceRadius),
             QString::number(scene.referenceBand)},
            scene.scaleFactor2);
    }

    void waitUntilShown(const Scene& scene)
    {
        Clock::time_point deadline = Clock::now() + kStartTimeout;
        // A first paint after a tick comes with or after the first paint.
        while (!(program.report().firstDrawn && reference.report().firstDrawn)) {
            if (Clock::now() > deadline)
                throw std::runtime_error(std::string(scene.name) +
                                         ": a window did not paint within " +
                                         std::to_string(kStartTimeout.count()) + " s");
            drainFor(program, reference, kDrainPause);
        }
    }
};

void printRow(const char* what, double program, double reference, const char* unit)
{
    std::printf("  %-36s %10.2f %10.2f %9.2fx  %s\n", what, program, reference,
                reference != 0 ? program / reference : 0.0, unit);
}

void printStartRow(const char* what, const std::vector<double>& program,
                   const std::vector<double>& reference)
{
    printRow(what, median(program), median(reference), "");
    auto [pLow, pHigh] = std::minmax_element(program.begin(), program.end());
    auto [rLow, rHigh] = std::minmax_element(reference.begin(), reference.end());
    std::printf("    %-34s %4.1f to %4.1f  %4.1f to %4.1f\n", "range", *pLow, *pHigh, *rLow,
                *rHigh);
}

// The start-up times of both sides on one kind of server.
struct StartsSideBySide {
    Starts program;
    Starts reference;

    void add(const SideBySide& pair)
    {
        program.add(pair.program, true);
        reference.add(pair.reference, false);
    }
};

void printStarts(const StartsSideBySide& starts)
{
    std::printf("  start-up: medians of %d starts, each side first in half of them\n",
                kStartRounds);
    printStartRow("start to first body / paint, ms", starts.program.shown, starts.reference.shown);
    printStartRow("start to first paint after tick, ms", starts.program.drawn,
                  starts.reference.drawn);
}

double perWakeUp(const Figures& f)
{
    return f.tickWakeUpsPerSecond > 0 ? f.ticksPerSecond / f.tickWakeUpsPerSecond : 0;
}

// Shown, the wake-ups of all threads over the screen's frames, on the rate
// the program's screen reports (both servers are alike).
void printPacing(const Figures& p, const Figures& r, double refreshHz)
{
    printRow("ticks a wake-up", perWakeUp(p), perWakeUp(r), "");
    if (refreshHz > 0)
        printRow("wake-ups a frame, all threads", p.wakeUpsPerSecond / refreshHz,
                 r.wakeUpsPerSecond / refreshHz, "");
}

void printScene(const Scene& scene, const Figures& p, const Figures& r,
                const StartsSideBySide& starts, double refreshHz)
{
    std::printf("\n%s; the reference moves %d pixels%s\n", scene.name, scene.referencePixels,
                scene.referenceBand ? " and a band" : "");
    std::printf("  %-36s %10s %10s %10s\n", "", "program", "reference", "ratio");
    printRow("CPU, % of one core", p.cpu, r.cpu, "");
    printRow("its X server's CPU, % of one core", p.serverCpu, r.serverCpu, "");
    printRow("wake-ups a second, all threads", p.wakeUpsPerSecond, r.wakeUpsPerSecond, "");
    printRow("window paints a second", p.paintsPerSecond, r.paintsPerSecond, "");
    if (!scene.unmapped)
        printPacing(p, r, refreshHz);
    printRow("ticks per second", p.ticksPerSecond, r.ticksPerSecond, "");
    printRow("tick interval p50, ms", p.p50Ms, r.p50Ms, "");
    printRow("tick interval p99, ms", p.p99Ms, r.p99Ms, "");
    printStarts(starts);
    std::printf("  %-36s %10.2f %10.2f %+9.2f MB\n", "peak resident memory (VmHWM), MB", p.peakMb,
                r.peakMb, p.peakMb - r.peakMb);
    std::printf("  %-36s %10d\n", "bodies at the end of the window", p.bodiesAtEnd);
}

double loadAverage()
{
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// Every start but the last is only timed; the last pair goes on to the
// measured window.
void measureScene(const Scene& scene, std::chrono::seconds length)
{
    const SceneSound sound(scene.sound);
    StartsSideBySide starts;
    for (int round = 1; round < kStartRounds; ++round)
        starts.add(SideBySide(scene, round % 2 == 1));
    SideBySide pair(scene, kStartRounds % 2 == 1);
    starts.add(pair);
    if (scene.unmapped) {
        pair.program.unmap();
        pair.reference.unmap();
    }
    drainFor(pair.program, pair.reference, kSettling);
    Window p{};
    Window r{};
    measureWindow(pair.program, pair.reference, length, p, r);
    printScene(scene, figuresOf(pair.program, p), figuresOf(pair.reference, r), starts,
               pair.program.report().refreshHz.value_or(0));
}

int measureAll(int argc, char* argv[])
{
    std::chrono::seconds length(argc > 1 ? std::max(1, std::atoi(argv[1])) : 15);
    std::printf("Veltrisa against the reference window, side by side, %lld s each scene\n",
                static_cast<long long>(length.count()));
    std::printf("program: %s\n", measuredProgram().toLocal8Bit().constData());
    std::printf("machine: %u cores, load average %.2f at the start\n",
                std::thread::hardware_concurrency(), loadAverage());
    for (const Scene& scene : kScenes) {
        if (argc <= 2 || std::strcmp(argv[2], scene.key) == 0)
            measureScene(scene, length);
    }
    std::printf("\nload average %.2f at the end\n", loadAverage());
    return 0;
}

}  // namespace

// An X server or a program that does not start, or a program that ends
// before the figures are taken, leaves nothing to measure: the reason goes to
// standard error and the run fails.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    try {
        return measureAll(argc, argv);
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "veltrisa_measure: %s\n", error.what());
        return 1;
    }
}
