#include <chrono>
#include <optional>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "child_process.h"
#include "close_request.h"
#include "wait_for.h"
#include "xdotool.h"

// How a desktop recognises the running program's window: the launcher
// entry's StartupWMClass must be the class of the window's WM_CLASS, or the
// dock shows a second, iconless entry beside the launcher's. The window also
// carries the icon at the theme's sizes.
namespace {

using namespace std::chrono_literals;

QString desktopEntryValue(const QString& key)
{
    QFile file(QStringLiteral(VELTRISA_DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + u'=';
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

QString xprop(const QString& window, const QString& property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// WM_CLASS(STRING) = "instance", "Class"
QString windowClass(const QString& window)
{
    const QRegularExpression pattern(QStringLiteral(R"re(= "[^"]*", "([^"]*)")re"));
    return pattern.match(xprop(window, QStringLiteral("WM_CLASS"))).captured(1);
}

TEST(WindowIdentity, ClassIsTheLauncherEntrysAndTheIconIsSet)
{
    ChildProcess program(QStringLiteral(VELTRISA_PROGRAM), {},
                         QProcessEnvironment::systemEnvironment());
    Xdotool xdotool;
    QString window;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList windows =
                xdotool.findWindows(QStringLiteral("^Veltrisa$"), program.pid(), true);
            if (windows.size() == 1)
                window = windows.first();
            return !window.isEmpty();
        },
        10s));

    const QString startupClass = desktopEntryValue(QStringLiteral("StartupWMClass"));
    EXPECT_FALSE(startupClass.isEmpty());
    EXPECT_EQ(windowClass(window).toStdString(), startupClass.toStdString());
    const QString icon = xprop(window, QStringLiteral("_NET_WM_ICON"));
    for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "64 x 64"})
        EXPECT_TRUE(icon.contains(QString::fromLatin1("Icon (%1)").arg(size))) << size;

    // Ended as a user ends it, so that its exit runs too.
    requestClose(window);
    std::optional<ChildProcess::End> end = program.waitForExit(30s);
    ASSERT_TRUE(end.has_value()) << "the program did not exit after its window was closed";
    EXPECT_FALSE(end->crashed);
    EXPECT_EQ(end->status, 0);
}

}  // namespace
