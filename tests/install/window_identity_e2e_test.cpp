#include <chrono>
#include <optional>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "veltrisa_app.h"
#include "wait_for.h"

// How a desktop recognises the running program's window: the launcher
// entry's StartupWMClass must be the class of the window's WM_CLASS, or the
// dock shows a second, iconless entry beside the launcher's. The window also
// carries the icon at the theme's sizes.
namespace {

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
    if (!process.waitForFinished(10000))
        ADD_FAILURE() << "xprop gave no answer about " << property.toStdString();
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
    VeltrisaApp program;

    const QString startupClass = desktopEntryValue(QStringLiteral("StartupWMClass"));
    EXPECT_FALSE(startupClass.isEmpty());
    EXPECT_EQ(windowClass(program.mainWindow()).toStdString(), startupClass.toStdString());
    // The icon follows the window's first bodies.
    QString icon;
    waitFor(
        [&] {
            icon = xprop(program.mainWindow(), QStringLiteral("_NET_WM_ICON"));
            return icon.contains(QStringLiteral("Icon ("));
        },
        std::chrono::seconds(5));
    for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "64 x 64"})
        EXPECT_TRUE(icon.contains(QString::fromLatin1("Icon (%1)").arg(size))) << size;

    // Ended as a user ends it, so that its exit runs too.
    EXPECT_EQ(program.quit(), std::nullopt);
}

}  // namespace
