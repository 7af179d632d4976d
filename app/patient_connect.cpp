#include "patient_connect.h"

#include <cstdlib>

#include <xcb/xcb.h>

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
    const QByteArray name = display.toLocal8Bit();
    char* host = nullptr;
    int number = 0;
    if (name.isEmpty() || xcb_parse_display(name.constData(), &host, &number, nullptr) == 0)
        return {};
    const bool local = host[0] == '\0' || qstrcmp(host, "unix") == 0;
    std::free(host);
    return local ? QStringLiteral("/tmp/.X11-unix/X%1").arg(number) : QString();
}
