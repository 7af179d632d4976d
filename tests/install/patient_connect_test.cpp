#include "patient_connect.h"

#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

// The display check's patience with a local server that refuses for a
// moment, and its limit.
namespace {

struct Attempts {
    int failuresBeforeAnswer;  // -1: the server never answers
    bool socketThere;
    int retries;
    bool connected;
    int connects;
    int pauses;
};

class PatientConnect : public testing::TestWithParam<Attempts> {};

TEST_P(PatientConnect, RetriesOnlyWhileTheSocketIsThere)
{
    const Attempts& a = GetParam();
    int connects = 0;
    int pauses = 0;
    auto connect = [&]() -> std::shared_ptr<void> {
        ++connects;
        if (a.failuresBeforeAnswer < 0 || connects <= a.failuresBeforeAnswer)
            return nullptr;
        return std::make_shared<int>(0);
    };

    const std::shared_ptr<void> connection = connectPatiently(
        connect, [&] { return a.socketThere; }, [&] { ++pauses; }, a.retries);

    EXPECT_EQ(connection != nullptr, a.connected);
    EXPECT_EQ(connects, a.connects);
    EXPECT_EQ(pauses, a.pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, PatientConnect,
    testing::Values(
        // Answers at once: no pause, however patient.
        Attempts{0, true, 20, true, 1, 0},
        // Starting or resetting: answers after a few refusals.
        Attempts{3, true, 20, true, 4, 3},
        // Answers at the last attempt allowed.
        Attempts{20, true, 20, true, 21, 20},
        // Never answers: gives up after the last retry.
        Attempts{-1, true, 20, false, 21, 20},
        // No socket: nobody is starting there, no reason to wait.
        Attempts{-1, false, 20, false, 1, 0},
        Attempts{2, false, 20, false, 1, 0}));

TEST(LocalSocket, NamesTheSocketOfALocalDisplayOnly)
{
    const struct {
        const char* display;
        const char* socket;
    } cases[] = {
        {":3", "/tmp/.X11-unix/X3"},
        {":12.0", "/tmp/.X11-unix/X12"},
        {"unix:7", "/tmp/.X11-unix/X7"},
        {"otherhost:3", ""},
        {"", ""},
        {"no display", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localSocketOf(QString::fromUtf8(c.display)), QString::fromUtf8(c.socket))
            << c.display;
}

// A socket file left by a server that is gone, or bound by one that does
// not listen yet: every connection to it is refused.
class RefusingSocket {
public:
    explicit RefusingSocket(const QString& path) : path_(path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RefusingSocket()
    {
        ::close(fd_);
        if (bound_)
            QFile::remove(path_);
    }
    RefusingSocket(const RefusingSocket&) = delete;
    RefusingSocket& operator=(const RefusingSocket&) = delete;

    bool bound() const { return bound_; }

private:
    QString path_;
    int fd_ = -1;
    bool bound_ = false;
};

// The program waits its bounded while and then says what it said before.
TEST(PatientConnect, ProgramGivesUpOnASocketThatRefusesWithTheUsualLine)
{
    const QString display = QStringLiteral(":998");
    const QString socket = localSocketOf(display);
    if (QFileInfo::exists(socket) || QFileInfo::exists(QStringLiteral("/tmp/.X998-lock")))
        GTEST_SKIP() << "display :998 is in use on this machine";
    const RefusingSocket refusing(socket);
    ASSERT_TRUE(refusing.bound());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELTRISA_PROGRAM), {});
    const bool ended = program.waitForFinished(30000);
    if (!ended)
        program.kill();
    program.waitForFinished();

    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardError(),
              "veltrisa: no display could be opened (no X server answers at :998)\n");
}

}  // namespace
