#include "pulse_server.h"

#include <chrono>
#include <stdexcept>

#include <QFile>
#include <QRegularExpression>

#include "tool_run.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStartTimeout = 20s;

// Each stream and each client names the process it came from once.
QByteArray processLine(qint64 pid)
{
    return "application.process.id = \"" + QByteArray::number(pid) + "\"";
}

}  // namespace

PulseServer::PulseServer()
{
    if (!folder_.isValid())
        throw std::runtime_error("no runtime folder for the sound server");
    // As a runtime folder must be; PulseAudio refuses one that others can
    // enter.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeClientSettings();
    start();
}

void PulseServer::start()
{
    server_.emplace(QStringLiteral("pulseaudio"), serverArguments(), serverEnvironment(),
                    ChildProcess::Ending::Terminate);
    waitUntilAnswering();
}

void PulseServer::stop()
{
    server_.reset();
}

QString PulseServer::socket() const
{
    return folder_.filePath(QStringLiteral("native"));
}

// No default script: only the two modules the tests need. The socket is
// named, so no client has to find it through the runtime folder; anonymous
// clients may connect, as the cookie would only tie them to this user. No
// pid file, no daemon of its own, no exit when idle: the server lives as
// long as this object. Shared memory by memfd trips, towards a recording
// client, over a fault of PulseAudio 16 that only logs errors and copies
// instead; the older shared memory, or copies where there is none, sound the
// same. Real-time scheduling is asked of RealtimeKit over the system bus,
// which a minimal root has not, and is needed by nothing here.
QStringList PulseServer::serverArguments() const
{
    return {QStringLiteral("-n"),
            QStringLiteral("-L"),
            QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket(),
            QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=") + kSink +
                QStringLiteral(" format=float32le rate=48000 channels=2"),
            QStringLiteral("--system=no"),
            QStringLiteral("--daemonize=no"),
            QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--disallow-exit"),
            QStringLiteral("--enable-memfd=no"),
            QStringLiteral("--realtime=no"),
            QStringLiteral("--high-priority=no"),
            QStringLiteral("--log-target=stderr"),
            QStringLiteral("--log-level=error")};
}

// Its home, state and runtime files all in the folder. With no X display it
// never starts a session bus of its own through dbus-launch, and the bus it
// is given is none: without one it runs on, and without waiting for one.
QProcessEnvironment PulseServer::serverEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"),
                       folder_.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"),
                       folder_.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder_.filePath(QStringLiteral("no-bus")));
    return environment;
}

// A client would otherwise start a server of the user's own when it finds
// none, which the test of a missing server must never see.
void PulseServer::writeClientSettings() const
{
    QFile settings(folder_.filePath(QStringLiteral("client.conf")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("autospawn = no\n") < 0)
        throw std::runtime_error("cannot write the sound clients' settings");
}

void PulseServer::waitUntilAnswering()
{
    bool ended = false;
    bool answered = waitFor(
        [&] {
            ended = server_->waitForExit(0ms).has_value();
            return ended || run(QStringLiteral("pactl"), {QStringLiteral("info")}).has_value();
        },
        kStartTimeout);
    if (ended || !answered)
        throw std::runtime_error(ended ? "pulseaudio ended as it started"
                                       : "pulseaudio did not answer pactl info");
}

QStringList PulseServer::clientEntries() const
{
    return {
        QStringLiteral("PULSE_SERVER=unix:") + socket(),
        QStringLiteral("PULSE_COOKIE=") + folder_.filePath(QStringLiteral("cookie")),
        QStringLiteral("PULSE_CLIENTCONFIG=") + folder_.filePath(QStringLiteral("client.conf"))};
}

QStringList PulseServer::missingServerEntries() const
{
    QStringList entries = clientEntries();
    entries.first() =
        QStringLiteral("PULSE_SERVER=unix:") + folder_.filePath(QStringLiteral("none"));
    return entries;
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : clientEntries())
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return environment;
}

// Listings are read in their untranslated words.
std::optional<QByteArray> PulseServer::run(const QString& tool, const QStringList& arguments) const
{
    QProcessEnvironment environment = clientEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return runTool(tool, arguments, environment);
}

int PulseServer::streamsOf(qint64 pid) const
{
    return static_cast<int>(listing("sink-inputs").count(processLine(pid)));
}

int PulseServer::clientsOf(qint64 pid) const
{
    return static_cast<int>(listing("clients").count(processLine(pid)));
}

int PulseServer::streams() const
{
    return static_cast<int>(listing("sink-inputs").count("\nSink Input #"));
}

std::optional<double> PulseServer::playbackLatencyMs(qint64 pid) const
{
    return latencyMs("sink-inputs", "\nSink Input #", pid);
}

std::optional<double> PulseServer::recordingLatencyMs(qint64 pid) const
{
    return latencyMs("source-outputs", "\nSource Output #", pid);
}

// The stream's part of the listing says "Buffer Latency: 7676 usec" and
// "Sink Latency: 1663 usec" (or "Source Latency").
std::optional<double> PulseServer::latencyMs(const char* what, const char* heading,
                                             qint64 pid) const
{
    static const QRegularExpression latency(
        QStringLiteral("\\b(?:Buffer|Sink|Source) Latency: (\\d+) usec"));
    const QString text = QString::fromUtf8(listing(what));
    for (const QString& stream : text.split(QString::fromLatin1(heading))) {
        if (!stream.contains(QString::fromLatin1(processLine(pid))))
            continue;
        double usec = 0;
        for (const QRegularExpressionMatch& m : latency.globalMatch(stream))
            usec += m.captured(1).toDouble();
        return usec / 1000;
    }
    return std::nullopt;
}

QByteArray PulseServer::listing(const char* what) const
{
    std::optional<QByteArray> listed =
        run(QStringLiteral("pactl"), {QStringLiteral("list"), QString::fromLatin1(what)});
    if (!listed)
        throw std::runtime_error(std::string("pactl list ") + what + " failed");
    return "\n" + *listed;
}
