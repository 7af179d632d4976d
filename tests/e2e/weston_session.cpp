#include "weston_session.h"

#include <chrono>
#include <csignal>
#include <stdexcept>

#include <QFile>
#include <QRegularExpression>

#include <sys/prctl.h>

#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStartTimeout = 20s;
constexpr int kEndTimeoutMs = 10000;

}  // namespace

WestonSession::WestonSession()
{
    if (!runtime_.isValid())
        throw std::runtime_error("no runtime folder for weston");
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    weston_.setStandardOutputFile(QProcess::nullDevice());
    weston_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    weston_.start(QStringLiteral("weston"),
                  {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                   QStringLiteral("--socket=") + waylandDisplay(), QStringLiteral("--idle-time=0"),
                   QStringLiteral("--log=") + runtime_.filePath(QStringLiteral("weston.log"))});
    if (!weston_.waitForStarted())
        throw std::runtime_error("cannot start weston");
    if (!waitFor([this] { return !(xDisplay_ = readXDisplay()).isEmpty(); }, kStartTimeout))
        throw std::runtime_error("weston did not start XWayland's display");
}

WestonSession::~WestonSession()
{
    if (weston_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(weston_.processId()), SIGTERM);
    if (!weston_.waitForFinished(kEndTimeoutMs)) {
        weston_.kill();
        weston_.waitForFinished();
    }
}

// Weston logs the display once it listens on XWayland's sockets, and has
// been listening for Wayland clients before that.
QString WestonSession::readXDisplay() const
{
    QFile log(runtime_.filePath(QStringLiteral("weston.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression listening(
        QStringLiteral("xserver listening on display (:\\d+)"));
    const QRegularExpressionMatch match = listening.match(QString::fromUtf8(log.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}
