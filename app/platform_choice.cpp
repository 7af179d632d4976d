#include "app/platform_choice.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

#include "app/command_line.h"

namespace {

bool waylandCompositorAtHand()
{
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/wayland-0"));
}

// The folders in which Qt looks for platform plugins: the one that
// QT_QPA_PLATFORM_PLUGIN_PATH names first, then the "platforms" folder of
// every library path (Qt's own, QT_PLUGIN_PATH's, qt.conf's).
QStringList platformPluginFolders()
{
    QStringList folders;
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty())
        folders.append(own);
    for (const QString& path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    return folders;
}

bool pluginAnswersTo(const QString& file, const QString& name)
{
    const QJsonArray keys =
        QPluginLoader(file).metaData().value(u"MetaData").toObject().value(u"Keys").toArray();
    for (const auto& key : keys) {
        if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool pluginInFolders(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (QLibrary::isLibrary(file.fileName()) && pluginAnswersTo(file.filePath(), name))
                return true;
        }
    }
    return false;
}

}  // namespace

PlatformChoice choosePlatform(const Session& session)
{
    if (!session.platform.isEmpty())
        return PlatformChoice::AsAsked;
    if (session.xServer || !session.waylandCompositor)
        return PlatformChoice::X;
    return session.waylandPlugin ? PlatformChoice::Wayland : PlatformChoice::WaylandPluginMissing;
}

Session readSession(const CommandLine& line)
{
    Session session;
    session.platform =
        line.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : line.platform;
    session.xServer = !line.display.isEmpty() || !qEnvironmentVariable("DISPLAY").isEmpty();
    session.waylandCompositor = waylandCompositorAtHand();
    if (session.platform.isEmpty() && !session.xServer && session.waylandCompositor)
        session.waylandPlugin = platformPluginInstalled(QStringLiteral("wayland"));
    return session;
}

bool platformPluginInstalled(const QString& name)
{
    // Qt's library paths include those of a qt.conf beside the program,
    // which is read only while an application object exists.
    int argc = 1;
    char program[] = "veltrisa";
    char* argv[] = {program, nullptr};
    std::optional<QCoreApplication> core;
    if (!QCoreApplication::instance())
        core.emplace(argc, argv);
    return pluginInFolders(platformPluginFolders(), name);
}

QString waylandPluginMissingMessage()
{
    return QStringLiteral(
        "veltrisa: this Wayland session has no X server, and Qt's Wayland platform plugin is "
        "missing; install the package qt6-wayland\n");
}
