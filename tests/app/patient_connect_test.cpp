#include "app/patient_connect.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/start_checks.h"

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

INSTANTIATE_TEST_SUITE_P(Servers, PatientConnect,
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

bool bindTo(int fd, const QString& path)
{
    // On a machine where no X server has run yet the folder is not there.
    const QString folder = QFileInfo(path).path();
    if (!QFileInfo::exists(folder) && ::mkdir(QFile::encodeName(folder).constData(), 01777) == 0)
        ::chmod(QFile::encodeName(folder).constData(), 01777);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy(name.begin(), name.end(), address.sun_path);
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// A socket file bound for one test and removed when it goes. Nobody
// listening on it, it is what a server that is gone leaves, or one that
// does not listen yet: every connection to it is refused.
class SocketFile {
public:
    explicit SocketFile(const QString& path)
        : path_(path), fd_(::socket(AF_UNIX, SOCK_STREAM, 0)), bound_(bindTo(fd_, path))
    {
    }
    ~SocketFile()
    {
        ::close(fd_);
        if (bound_)
            QFile::remove(path_);
    }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

    bool bound() const { return bound_; }
    int fd() const { return fd_; }

private:
    QString path_;
    int fd_;
    bool bound_;
};

// The program waits its bounded while and then says what it said before.
TEST(PatientConnect, ProgramGivesUpOnASocketThatRefusesWithTheUsualLine)
{
    const QString display = QStringLiteral(":998");
    const QString socket = localSocketOf(display);
    if (QFileInfo::exists(socket) || QFileInfo::exists(QStringLiteral("/tmp/.X998-lock")))
        GTEST_SKIP() << "display :998 is in use on this machine";
    const SocketFile refusing(socket);
    if (!refusing.bound() && errno == EADDRINUSE)
        GTEST_SKIP() << "display :998 was taken meanwhile";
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

// A display number that no server holds here, or -1.
int freeDisplay()
{
    for (int number = 990; number < 998; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return number;
    }
    return -1;
}

bool readAll(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size);
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

std::size_t padded(std::uint16_t length)
{
    return (length + 3u) & ~3u;
}

// A local X server that is resetting when the first client comes: it takes
// the connection and drops it unanswered. The next client gets the smallest
// setup a client library accepts: X11, no screens, no formats.
class ResettingXServer {
public:
    explicit ResettingXServer(const QString& path)
        : socket_(path), listening_(socket_.bound() && ::listen(socket_.fd(), 4) == 0)
    {
        if (listening_)
            thread_ = std::thread([this] { serve(); });
    }
    ~ResettingXServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    ResettingXServer(const ResettingXServer&) = delete;
    ResettingXServer& operator=(const ResettingXServer&) = delete;

    bool listening() const { return listening_; }

private:
    // Polls in short slices so that the destructor can end it whoever came.
    void serve()
    {
        int clients = 0;
        while (!stop_ && clients < 2) {
            pollfd waiting{.fd = socket_.fd(), .events = POLLIN, .revents = 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = ::accept(socket_.fd(), nullptr, nullptr);
            if (client < 0)
                continue;
            if (++clients == 2)
                answerSetup(client);
            ::close(client);
        }
    }

    static void answerSetup(int client)
    {
        std::array<char, 12> request{};
        if (!readAll(client, request.data(), request.size()))
            return;
        std::uint16_t nameLength = 0;
        std::uint16_t dataLength = 0;
        std::memcpy(&nameLength, &request[6], 2);
        std::memcpy(&dataLength, &request[8], 2);
        std::vector<char> authorisation(padded(nameLength) + padded(dataLength));
        if (!readAll(client, authorisation.data(), authorisation.size()))
            return;
        // Status 1 (success), protocol 11.0, 8 words of data: release,
        // resource id base and mask, motion buffer, vendor length 0,
        // longest request, no screens, no formats, byte and bit orders,
        // scanline unit and pad, keycodes 8 to 255.
        const std::array<unsigned char, 40> reply{1,    0,    11,   0,    0, 0, 8, 0,  //
                                                  0,    0,    0,    0,    0, 0, 0, 0,  //
                                                  0xff, 0xff, 0x1f, 0,    0, 0, 0, 0,  //
                                                  0,    0,    0xff, 0xff, 0, 0, 0, 0,  //
                                                  32,   32,   8,    255,  0, 0, 0, 0};
        (void)!::write(client, reply.data(), reply.size());
        // The client reads its setup before this end goes.
        std::array<char, 1> rest{};
        (void)::read(client, rest.data(), rest.size());
    }

    SocketFile socket_;
    bool listening_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// A server met in its reset is asked again, and answers.
TEST(PatientConnect, DisplayCheckWaitsForAServerThatIsResetting)
{
    const int number = freeDisplay();
    if (number < 0)
        GTEST_SKIP() << "no free display number here";
    const QString display = QStringLiteral(":%1").arg(number);
    const ResettingXServer server(localSocketOf(display));
    if (!server.listening() && errno == EADDRINUSE)
        GTEST_SKIP() << "display " << number << " was taken meanwhile";
    ASSERT_TRUE(server.listening());
    CommandLine line;
    line.platform = QStringLiteral("xcb");
    line.display = display;

    const DisplayCheck check = checkDisplay(line);

    EXPECT_EQ(check.missingMessage, QString());
    EXPECT_NE(check.connection, nullptr);
}

}  // namespace
