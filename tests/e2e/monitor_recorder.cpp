/*
 * Runs parec as a child process that writes raw samples into a temporary folder, and takes the
 * file's growing length as the measure of time recorded. The constructor returns once a whole
 * frame is on disk, later waits poll the same length, and stop() ends the child before loading the
 * samples.
 */
#include "monitor_recorder.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStartTimeout = 10s;
constexpr qint64 kBytesPerFrame = 2 * sizeof(float);

QStringList parecArguments(const QString& file)
{
    return {QStringLiteral("--device=") + PulseServer::kMonitor,
            QStringLiteral("--format=float32le"),
            QStringLiteral("--rate=") + QString::number(StereoRecording::kRate),
            QStringLiteral("--channels=2"),
            QStringLiteral("--latency-msec=10"),
            QStringLiteral("--raw"),
            file};
}

}  // namespace

MonitorRecorder::MonitorRecorder(const PulseServer& server)
{
    if (!folder_.isValid())
        throw std::runtime_error("no folder for the recording");
    parec_.emplace(QStringLiteral("parec"), parecArguments(file()), server.clientEnvironment(),
                   ChildProcess::Ending::Terminate);
    if (!waitFor([this] { return seconds() > 0; }, kStartTimeout))
        throw std::runtime_error("parec recorded nothing from the sink's monitor");
}

QString MonitorRecorder::file() const
{
    return folder_.filePath(QStringLiteral("monitor.raw"));
}

double MonitorRecorder::seconds() const
{
    // The integer division leaves out a frame only partly written: 384004 bytes count as 48000
    // frames, one second.
    return static_cast<double>(QFileInfo(file()).size() / kBytesPerFrame) / StereoRecording::kRate;
}

bool MonitorRecorder::waitForSeconds(double seconds, std::chrono::milliseconds timeout) const
{
    return waitFor([&] { return this->seconds() >= seconds; }, timeout);
}

StereoRecording MonitorRecorder::stop()
{
    // Ends parec before the file is opened; from here on pid() gives 0.
    parec_.reset();
    QFile raw(file());
    if (!raw.open(QIODevice::ReadOnly))
        throw std::runtime_error("the recording cannot be read");
    const QByteArray bytes = raw.readAll();
    // Whole floats only: the division drops odd trailing bytes, so the copy stays within both
    // buffers.
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return StereoRecording(std::move(samples));
}
