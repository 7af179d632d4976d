#include <chrono>
#include <optional>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "close_request.h"
#include "tool_run.h"
#include "wait_for.h"
#include "weston_session.h"

// The program in a Wayland session: weston, headless, with XWayland beside
// it, as GNOME, Plasma and weston desktops are.
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kTimeout = 20s;
constexpr int kRunTimeoutMs = 30000;
// The main window's client place as the program puts it.
constexpr QPoint kMainPlace{280, 64};
// Weston's window manager puts the outer edge of its own frame at the place,
// so the client lies right of it by the frame's border and below it by the
// frame's title bar.
constexpr int kWestonFrameSlack = 40;

QProcessEnvironment sessionEnvironment(const WestonSession& session, bool withX)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session.runtimeFolder());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), session.waylandDisplay());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (withX)
        environment.insert(QStringLiteral("DISPLAY"), session.xDisplay());
    else
        environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

// A tool of x11-utils or xdotool on the session's X display; its output,
// or nothing when it failed.
std::optional<QByteArray> onX(const WestonSession& session, const QString& tool,
                              const QStringList& arguments)
{
    return runTool(tool, arguments, session.xDisplay());
}

std::optional<QString> mainWindow(const WestonSession& session)
{
    const std::optional<QByteArray> ids =
        onX(session, QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QStringLiteral("^Veltrisa$")});
    if (!ids || ids->trimmed().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(ids->trimmed().split('\n').first());
}

// The client area's top left on the screen; xwininfo counts the frames of a
// reparenting window manager, as xdotool does not.
std::optional<QPoint> topLeftOnScreen(const WestonSession& session, const QString& window)
{
    const std::optional<QByteArray> info =
        onX(session, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!info)
        return std::nullopt;
    static const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    static const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    const QString text = QString::fromLatin1(*info);
    const QRegularExpressionMatch mx = x.match(text);
    const QRegularExpressionMatch my = y.match(text);
    if (!mx.hasMatch() || !my.hasMatch())
        return std::nullopt;
    return QPoint(mx.captured(1).toInt(), my.captured(1).toInt());
}

TEST(WaylandSession, WithXWaylandTheProgramIsAnXClientAtItsPlaceAndSaysNothing)
{
    WestonSession session;
    QProcess program;
    program.setProcessEnvironment(sessionEnvironment(session, true));
    program.start(QStringLiteral(VELTRISA_PROGRAM), {});

    std::optional<QString> window;
    ASSERT_TRUE(waitFor([&] { return (window = mainWindow(session)).has_value(); }, kTimeout))
        << "no X window of the program on XWayland's display";
    // The window manager frames the window after it is shown.
    std::optional<QPoint> at;
    const bool placed = waitFor(
        [&] {
            at = topLeftOnScreen(session, *window);
            return at && at->x() >= kMainPlace.x() && at->y() >= kMainPlace.y();
        },
        kTimeout);
    qputenv("DISPLAY", session.xDisplay().toLocal8Bit());
    requestClose(*window);
    const bool ended = program.waitForFinished(kRunTimeoutMs);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }

    ASSERT_TRUE(at.has_value());
    EXPECT_TRUE(placed) << "the main window stayed at " << at->x() << ", " << at->y();
    EXPECT_GE(at->x(), kMainPlace.x());
    EXPECT_LE(at->x(), kMainPlace.x() + kWestonFrameSlack);
    EXPECT_GE(at->y(), kMainPlace.y());
    EXPECT_LE(at->y(), kMainPlace.y() + kWestonFrameSlack);
    EXPECT_TRUE(ended);
    EXPECT_EQ(program.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(err.contains(QStringLiteral("plugin"), Qt::CaseInsensitive)) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("wayland"), Qt::CaseInsensitive)) << err.toStdString();
}

// A copy of the program beside a qt.conf that gives Qt a plugin folder of its
// own with no platform plugin in it: as without qt6-wayland.
class ProgramWithoutPlatformPlugins {
public:
    ProgramWithoutPlatformPlugins()
    {
        EXPECT_TRUE(QFile::copy(QStringLiteral(VELTRISA_PROGRAM), program()));
        EXPECT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("plugins/platforms")));
        QFile conf(folder_.filePath(QStringLiteral("qt.conf")));
        EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
        const QByteArray plugins = folder_.filePath(QStringLiteral("plugins")).toUtf8();
        conf.write("[Paths]\nPlugins=" + plugins + '\n');
    }

    QString program() const { return folder_.filePath(QStringLiteral("veltrisa")); }

private:
    QTemporaryDir folder_;
};

TEST(WaylandSession, WithoutXOrPluginOneLineNamesThePackage)
{
    WestonSession session;
    ProgramWithoutPlatformPlugins copy;
    QProcess program;
    program.setProcessEnvironment(sessionEnvironment(session, false));
    program.start(copy.program(), {});
    const bool ended = program.waitForFinished(kRunTimeoutMs);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }

    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardError(),
              "veltrisa: this Wayland session has no X server, and Qt's Wayland platform plugin "
              "is missing; install the package qt6-wayland\n");
    EXPECT_EQ(program.readAllStandardOutput(), "");
}

}  // namespace
