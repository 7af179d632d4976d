#pragma once

#include <chrono>
#include <optional>

#include <QString>
#include <QTemporaryDir>

#include "child_process.h"
#include "pulse_server.h"
#include "stereo_recording.h"

// Records what a test's PulseAudio server plays to its null sink, from the
// sink's monitor, with parec: raw 32-bit float stereo at 48 kHz into a file,
// while this object lives or until stopped. It asks for 10 ms of latency,
// which also keeps the null sink rendering in small blocks rather than in
// the two seconds it takes when nobody asks.
class MonitorRecorder {
public:
    // Waits until the first frames are written; throws std::runtime_error
    // when parec does not start recording.
    explicit MonitorRecorder(const PulseServer& server);

    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Recorded so far, as the file's length tells.
    double seconds() const;
    // Whether that much was recorded within the timeout.
    bool waitForSeconds(double seconds, std::chrono::milliseconds timeout) const;

    // Ends parec and reads what it wrote.
    StereoRecording stop();

    // The raw recording, for tools that read it after the stop.
    QString file() const;

    // parec's, while it records.
    qint64 pid() const { return parec_ ? parec_->pid() : 0; }

private:
    QTemporaryDir folder_;
    std::optional<ChildProcess> parec_;
};
