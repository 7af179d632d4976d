#include "app/patient_connect.h"

#include <QRegularExpression>

std::shared_ptr<void> connectPatiently(const std::function<std::shared_ptr<void>()>& connect,
                                       const std::function<bool()>& socketThere,
                                       const std::function<void()>& pause, int retries)
{
    std::shared_ptr<void> connection = connect();
    for (int retry = 0; !connection && retry < retries && socketThere(); ++retry) {
        pause();
        connection = connect();
    }
    return connection;
}

QString localSocketOf(const QString& display)
{
    // Read here, not by libxcb: its 1.17 (Debian 13) finds no local server
    // in "unix:N", its 1.15 does. A local server is named with no host, or
    // the host "unix", then the display number and perhaps a screen number.
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    return match.hasMatch() ? QStringLiteral("/tmp/.X11-unix/X") + match.captured(1) : QString();
}
