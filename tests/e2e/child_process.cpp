#include "child_process.h"

#include <csignal>
#include <stdexcept>

#include <QDeadlineTimer>

#include <sys/prctl.h>

namespace {

// An X server clears up within a few milliseconds of SIGTERM; this bound
// only keeps a hung one from holding up the run.
constexpr int kTerminateTimeoutMs = 5000;
// A pipe's buffer is drained by a running reader within moments.
constexpr int kWriteTimeoutMs = 5000;

}  // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment, Ending ending)
    : ending_(ending)
{
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The kernel sends this signal when the thread that started the child
    // ends, which in these single-threaded runs is the run itself.
    const int deathSignal = ending == Ending::Terminate ? SIGTERM : SIGKILL;
    process_.setChildProcessModifier([deathSignal] { prctl(PR_SET_PDEATHSIG, deathSignal); });
    process_.start(program, arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                                 process_.errorString().toStdString());
}

ChildProcess::~ChildProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    if (ending_ == Ending::Terminate) {
        process_.terminate();
        if (process_.waitForFinished(kTerminateTimeoutMs))
            return;
    }
    process_.kill();
    process_.waitForFinished();
}

std::optional<ChildProcess::End> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // waitForFinished answers false for a program whose end this process
    // has already noticed, so the state is asked first.
    if (process_.state() != QProcess::NotRunning)
        process_.waitForFinished(static_cast<int>(timeout.count()));
    if (process_.state() != QProcess::NotRunning)
        return std::nullopt;
    return End{process_.exitStatus() == QProcess::CrashExit, process_.exitCode()};
}

std::optional<QByteArray> ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return std::nullopt;
    }
    return process_.readLine().trimmed();
}

void ChildProcess::write(const QByteArray& bytes)
{
    process_.write(bytes);
    while (process_.bytesToWrite() > 0 && process_.waitForBytesWritten(kWriteTimeoutMs)) {
    }
}

void ChildProcess::closeInput()
{
    process_.closeWriteChannel();
}
