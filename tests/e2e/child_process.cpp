#include "child_process.h"

#include <csignal>
#include <stdexcept>

#include <QDeadlineTimer>

#include <sys/prctl.h>

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment)
{
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(program, arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                                 process_.errorString().toStdString());
}

ChildProcess::~ChildProcess()
{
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
