/*
 * Starts weston with a private runtime folder and learns from its log which X display it serves.
 * The constructor works in a fixed order: folder, environment, process, then polling the log until
 * a display name turns up or the start timeout passes.
 */
#include "weston_session.h"

#include <chrono>
#include <stdexcept>

#include <QFile>
#include <QRegularExpression>

#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStartTimeout = 20s;

QProcessEnvironment sessionEnvironment(const QString& runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits neither display of the surrounding desktop.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    return environment;
}

}  // namespace

WestonSession::WestonSession()
{
    if (!runtime_.isValid())
        throw std::runtime_error("no runtime folder for weston");
    // The XDG base directory rules ask for mode 0700 on the runtime folder.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    weston_.emplace(
        QStringLiteral("weston"),
        QStringList{QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                    QStringLiteral("--socket=") + waylandDisplay(), QStringLiteral("--idle-time=0"),
                    QStringLiteral("--log=") + logFile()},
        sessionEnvironment(runtime_.path()), ChildProcess::Ending::Terminate);
    // Each poll overwrites xDisplay_, so the match that ends the wait is also the value kept.
    if (!waitFor([this] { return !(xDisplay_ = readXDisplay()).isEmpty(); }, kStartTimeout))
        throw std::runtime_error("weston did not start XWayland's display");
}

QString WestonSession::logFile() const
{
    return runtime_.filePath(QStringLiteral("weston.log"));
}

// Weston logs the display once it listens on XWayland's sockets, and has
// been listening for Wayland clients before that.
QString WestonSession::readXDisplay() const
{
    QFile log(logFile());
    // A log that cannot be opened yet counts as not ready, and the constructor's poll tries again.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression listening(
        QStringLiteral("xserver listening on display (:\\d+)"));
    const QRegularExpressionMatch match = listening.match(QString::fromUtf8(log.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}
