#include "tool_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

constexpr int kToolTimeoutMs = 10000;

}  // namespace

std::optional<QByteArray> runTool(const QString& tool, const QStringList& arguments,
                                  const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    return runTool(tool, arguments, environment);
}

std::optional<QByteArray> runTool(const QString& tool, const QStringList& arguments,
                                  const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}
