#include "app/start_checks.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include "app/command_line.h"
#include "app/patient_connect.h"
#include "app/platform_choice.h"

namespace {

// Qt reads the platform as "name" or "name:options", or as a list of
// fallbacks separated by ';'. Only a lone xcb surely means X.
bool namesXcbAlone(const QString& platform)
{
    return platform.section(u':', 0, 0) == u"xcb" && !platform.contains(u';');
}

// Up to a second for a server that is starting or resetting.
constexpr int kConnectRetries = 20;
constexpr std::chrono::milliseconds kConnectPause{50};

// The connection when the server answers, none otherwise.
std::shared_ptr<void> connectOnce(const QString& display)
{
    const QByteArray name = display.toLocal8Bit();
    std::shared_ptr<xcb_connection_t> connection(
        xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0)
        return nullptr;
    return connection;
}

std::shared_ptr<void> connectToX(const QString& display)
{
    const QString socket = localSocketOf(display);
    return connectPatiently([&] { return connectOnce(display); },
                            [&] { return !socket.isEmpty() && QFileInfo::exists(socket); },
                            [] { std::this_thread::sleep_for(kConnectPause); }, kConnectRetries);
}

QString displayName(const CommandLine& line)
{
    return line.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : line.display;
}

// Asks the X server that Qt is going to open; `platform` is the one Qt is
// to be given.
DisplayCheck checkXServer(const CommandLine& line, const QByteArray& platform)
{
    const QString display = displayName(line);
    if (std::shared_ptr<void> connection = connectToX(display))
        return {.missingMessage = {}, .connection = connection, .platform = platform};
    const QString where = display.isEmpty()
                              ? QStringLiteral("DISPLAY is not set")
                              : QStringLiteral("no X server answers at %1").arg(display);
    return {
        .missingMessage = QStringLiteral("veltrisa: no display could be opened (%1)\n").arg(where),
        .connection = nullptr,
        .platform = {}};
}

}  // namespace

DisplayCheck checkDisplay(const CommandLine& line)
{
    const Session session = readSession(line);
    switch (choosePlatform(session)) {
    case PlatformChoice::WaylandPluginMissing:
        return {
            .missingMessage = waylandPluginMissingMessage(), .connection = nullptr, .platform = {}};
    case PlatformChoice::Wayland:
        return {.missingMessage = {}, .connection = nullptr, .platform = "wayland"};
    case PlatformChoice::AsAsked:
        return namesXcbAlone(session.platform) ? checkXServer(line, {}) : DisplayCheck{};
    case PlatformChoice::X:
        return checkXServer(line, "xcb");
    }
    return {};
}

QString platformFailureMessage()
{
    return QStringLiteral(
        "veltrisa: no display could be opened (Qt could start no platform plugin)\n");
}

bool canDrawJapanese()
{
    // The captions' own characters in the font they are drawn in; Qt's
    // metrics count the fallback fonts that it would draw them with.
    const QString sample =
        QStringLiteral("設定閉じる重くする軽くするソート円軌道補正重心を画面中央に");
    const QFontMetrics metrics{QGuiApplication::font()};
    return std::ranges::all_of(sample, [&](QChar c) { return metrics.inFont(c); });
}

QString missingFontMessage()
{
    return QStringLiteral(
        "veltrisa: warning: no installed font can draw Japanese, so the captions will show as "
        "empty boxes; install the package fonts-ipafont-gothic\n");
}
