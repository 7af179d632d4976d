/*
 * Runs fluxbox as a child process with its own HOME and blocks until it has claimed the screen.
 */
#include "fluxbox_session.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include <QProcessEnvironment>

#include "tool_run.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kStartTimeout = 10s;

QProcessEnvironment withHome(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    return environment;
}

// An EWMH window manager names its check window on the root once it manages
// the screen.
bool managesTheScreen()
{
    // xprop also succeeds when the property is absent, so its text has to be checked for a window
    // id.
    std::optional<QByteArray> root =
        runTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
    return root && root->contains("window id");
}

}  // namespace

// home_ is declared before fluxbox_, so the folder exists before fluxbox starts and is removed
// only after fluxbox_ is destroyed.
FluxboxSession::FluxboxSession()
    : fluxbox_(QStringLiteral("fluxbox"), {}, withHome(home_.path()),
               ChildProcess::Ending::Terminate)
{
    if (!waitFor(managesTheScreen, kStartTimeout))
        throw std::runtime_error("fluxbox did not take the screen");
}
