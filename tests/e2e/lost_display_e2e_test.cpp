#include <chrono>
#include <csignal>

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "tool_run.h"
#include "wait_for.h"
#include "xvfb_display.h"

// The X server goes while the program runs on it, as when the session's
// server dies: the program ends with status 1 and Qt's one message, and
// leaves nothing else behind on standard error, a sanitized build's leak
// check included.
namespace {

using namespace std::chrono_literals;

bool mainWindowShown(const QString& display)
{
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^Veltrisa$")},
                   display)
        .has_value();
}

TEST(LostDisplay, TheProgramEndsWithStatusOneAndQtsMessageOnly)
{
    XvfbDisplay server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELTRISA_PROGRAM), {});
    ASSERT_TRUE(waitFor([&] { return mainWindowShown(server.name()); }, 20s));

    ASSERT_EQ(::kill(static_cast<pid_t>(server.pid()), SIGTERM), 0);
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }

    ASSERT_TRUE(ended) << "the program ran on without its display";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("The X11 connection broke"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("Sanitizer"))) << err.toStdString();
}

}  // namespace
