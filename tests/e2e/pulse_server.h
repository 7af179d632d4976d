#pragma once

#include <optional>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "child_process.h"

// A PulseAudio server of the test's own, in a runtime folder of its own, with
// one null sink that is also the default: what is played to it can be
// recorded from its monitor, and nothing reaches the machine's speakers or a
// desktop's sound server. It needs no session bus, no systemd user session
// and no sound card, and it runs as root (as CI does) and as any other user.
// Ended with SIGTERM and waited for, so that nothing of it stays running.
class PulseServer {
public:
    static constexpr const char* kSink = "veltrisa_test";
    static constexpr const char* kMonitor = "veltrisa_test.monitor";

    // Waits until the server answers; throws std::runtime_error when it does
    // not come up.
    PulseServer();

    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Ends the server, as when a desktop's sound server goes away; start
    // brings it back on the same socket.
    void stop();
    void start();

    // For a client of this server: its address, and a cookie and client
    // settings of the test's own, so that no file of the user's is read or
    // made. As entries for VeltrisaApp ("PULSE_SERVER=unix:/tmp/...").
    QStringList clientEntries() const;
    // The same entries, and a server address that nothing listens on: a
    // desktop with no sound server.
    QStringList missingServerEntries() const;
    QProcessEnvironment clientEnvironment() const;

    // Runs a PulseAudio client tool (pactl, pacat) on this server; its
    // standard output, or nothing when it failed.
    std::optional<QByteArray> run(const QString& tool, const QStringList& arguments) const;

    // The playback streams and the client connections of one process, as
    // `pactl list` shows them.
    int streamsOf(qint64 pid) const;
    int clientsOf(qint64 pid) const;
    // Every playback stream, whoever plays it.
    int streams() const;

    // How long what the process's playback stream is handed now takes to
    // reach the sink's output, or what its recording stream is handed took
    // from the source, in ms, as the server reckons it: what is buffered in
    // the stream and in the sink or source. Nothing without such a stream.
    std::optional<double> playbackLatencyMs(qint64 pid) const;
    std::optional<double> recordingLatencyMs(qint64 pid) const;

    qint64 pid() const { return server_->pid(); }

private:
    QString socket() const;
    QStringList serverArguments() const;
    QProcessEnvironment serverEnvironment() const;
    void writeClientSettings() const;
    void waitUntilAnswering();
    QByteArray listing(const char* what) const;
    std::optional<double> latencyMs(const char* what, const char* heading, qint64 pid) const;

    // The folder goes after the server has ended and taken its socket away.
    QTemporaryDir folder_;
    std::optional<ChildProcess> server_;
};
