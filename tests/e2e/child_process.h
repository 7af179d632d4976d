#pragma once

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A helper program that must not outlive the run that started it: it is
// ended when this object goes, and by the kernel should the run itself die
// first (a crash, or a test timeout that kills the test binary).
class ChildProcess {
public:
    // How the program is ended when it has not ended by itself.
    enum class Ending {
        // SIGKILL: for the program under test, which has had its chance to
        // close as a user closes it.
        Kill,
        // SIGTERM, waited for: for an X server, which then removes its
        // socket and lock file in /tmp; SIGKILL only if it does not end.
        Terminate,
    };

    // Throws std::runtime_error when the program does not start.
    ChildProcess(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment, Ending ending = Ending::Kill);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line of the program's standard output, without its line break;
    // nothing when none came within the timeout.
    std::optional<QByteArray> readLine(std::chrono::milliseconds timeout);

    qint64 pid() const { return process_.processId(); }

    // Hands bytes to the program's standard input, and waits until they
    // are written; closing the input tells the program that no more come.
    void write(const QByteArray& bytes);
    void closeInput();

    // How the program ended.
    struct End {
        bool crashed = false;  // killed by a signal
        int status = 0;        // its exit status, when it exited
    };

    // Waits for the program to end by itself; nothing when it still runs
    // once the timeout has passed.
    std::optional<End> waitForExit(std::chrono::milliseconds timeout);

private:
    QProcess process_;
    Ending ending_;
};
