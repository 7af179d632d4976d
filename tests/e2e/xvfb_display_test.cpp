#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include "xvfb_display.h"

namespace {

QString socketOf(const QString& display)
{
    return "/tmp/.X11-unix/X" + display.mid(1);
}

// Whether a process listens on the socket; the kernel lists every bound
// Unix socket in /proc/net/unix, its path at the end of the line.
bool listenedOn(const QString& socket)
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (!sockets.open(QIODevice::ReadOnly))
        return false;
    // Files in /proc tell no size, so the list is read to its end at once.
    const QByteArray ending = ' ' + socket.toLocal8Bit();
    for (const QByteArray& line : sockets.readAll().split('\n')) {
        if (line.trimmed().endsWith(ending))
            return true;
    }
    return false;
}

// A server ended with SIGKILL leaves its socket behind, and every run of
// the suite would add one. (Picking its own display number, it keeps no
// lock file.) Servers of tests running beside this one may take the number
// as soon as it is free, so a socket there afterwards must merely be one
// that a server listens on.
TEST(XvfbDisplay, TakesItsSocketAwayWhenItGoes)
{
    std::optional<XvfbDisplay> server;
    server.emplace();
    const QString socket = socketOf(server->name());
    ASSERT_TRUE(listenedOn(socket)) << socket.toStdString();

    server.reset();

    EXPECT_TRUE(!QFileInfo::exists(socket) || listenedOn(socket))
        << socket.toStdString() << " was left behind";
}

}  // namespace
