#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

// Qt ends the program with abort() and advice to reinstall it when none of
// its platform plugins can start: a Wayland socket that nobody serves, a
// platform whose plugin is not installed, and so on. The display check
// before the application object catches the common case of X; this catches
// the rest while the application object is being made. Alive, it holds back
// Qt's messages and turns a fatal one into the single given line on standard
// error and exit status 1; on leaving, it hands the held messages on as
// they would have been printed.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(QString failureLine);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void fail() const;

    // Qt's message handler is a plain function; it reaches the one guard
    // alive through these. Qt may log from any of its threads (the xcb
    // plugin starts its event reader inside the application object's
    // constructor), and a message may still be on its way to the handler
    // while the guard goes, so the handler and the guard take turns.
    static QMutex mutex_;
    static PlatformStartGuard* active_;
    static QtMessageHandler previous_;

    QString failureLine_;
    QList<HeldMessage> held_;
};
