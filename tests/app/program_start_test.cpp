#include <string_view>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program started where it cannot open a window: from a shell with no
// display, or with a display that names no server. It must answer --help and
// --version there and refuse to start with one plain line, not abort.
namespace {

constexpr int kTimeoutMs = 30000;

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A login without a graphical session: no X, no Wayland, no platform chosen.
// Its runtime folder is a private empty one, so that the socket of a
// compositor on the developer's own desktop is not found there.
QProcessEnvironment headless()
{
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

Outcome runProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTRISA_PROGRAM), arguments);
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "veltrisa " << arguments.join(u' ').toStdString() << " did not end";
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(ProgramStart, HelpWithoutDisplayDescribesTheOptions)
{
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        Outcome result = runProgram({option}, headless());

        EXPECT_EQ(result.exitCode, 0) << option.toStdString();
        EXPECT_TRUE(result.out.startsWith("Usage: ")) << result.out.toStdString();
        EXPECT_TRUE(result.out.contains("--version"));
        EXPECT_TRUE(result.out.contains("gravity"));
        EXPECT_FALSE(result.out.contains("--platform")) << "Qt's options are Qt's to list";
        EXPECT_EQ(result.err, "");
    }
}

TEST(ProgramStart, VersionWithoutDisplayPrintsNameAndVersion)
{
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        Outcome result = runProgram({option}, headless());

        EXPECT_EQ(result.exitCode, 0) << option.toStdString();
        EXPECT_EQ(result.out, "Veltrisa " VELTRISA_VERSION "\n");
        EXPECT_EQ(result.err, "");
    }
}

// An answer that cannot be written, to a full disk here, is not a success.
TEST(ProgramStart, AnAnswerThatCannotBeWrittenEndsInFailure)
{
    for (const char* option : {"--help", "-h", "--version", "-v"}) {
        SCOPED_TRACE(option);
        QProcess process;
        process.setProcessEnvironment(headless());
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(VELTRISA_PROGRAM), {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(kTimeoutMs));

        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardError(),
                  "veltrisa: the answer could not be written to standard output\n");
    }
}

// Qt's own single-dash options hold a 'v' or an 'h' but are neither.
TEST(ProgramStart, QtOptionsAreNotReadAsOurShortOptions)
{
    Outcome result =
        runProgram({QStringLiteral("-reverse"), QStringLiteral("-nograb")}, headless());

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
}

struct NoDisplayCase {
    const char* name;
    const char* variable;  // one variable set on top of the headless ones, or nullptr
    const char* value;
    QStringList arguments;
    const char* line;
};

void PrintTo(const NoDisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

// Display 999 is far above those that Xvfb in the tests picks; should a
// server hold it all the same, these cases cannot be seen here.
bool someServerHoldsDisplay999()
{
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X999")) ||
           QFileInfo::exists(QStringLiteral("/tmp/.X999-lock"));
}

TEST_P(NoDisplay, OneLineAndExitStatusOne)
{
    if (std::string_view(GetParam().line).find(":999") != std::string_view::npos &&
        someServerHoldsDisplay999())
        GTEST_SKIP() << "a server holds display :999 on this machine";
    QProcessEnvironment environment = headless();
    if (GetParam().variable)
        environment.insert(QString::fromUtf8(GetParam().variable),
                           QString::fromUtf8(GetParam().value));

    Outcome result = runProgram(GetParam().arguments, environment);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, GetParam().line);
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    ProgramStart, NoDisplay,
    testing::Values(
        NoDisplayCase{"DisplayUnset",
                      nullptr,
                      nullptr,
                      {},
                      "veltrisa: no display could be opened (DISPLAY is not set)\n"},
        NoDisplayCase{"NoServerThere",
                      "DISPLAY",
                      ":999",
                      {},
                      "veltrisa: no display could be opened (no X server answers at :999)\n"},
        NoDisplayCase{"UnknownArgumentsIgnored",
                      nullptr,
                      nullptr,
                      {"--frobnicate", "sky.txt"},
                      "veltrisa: no display could be opened (DISPLAY is not set)\n"},
        NoDisplayCase{"DisplayOption",
                      "DISPLAY",
                      ":0",
                      {"-display", ":999"},
                      "veltrisa: no display could be opened (no X server answers at :999)\n"},
        // Qt tries Wayland first here, then X; neither is there.
        NoDisplayCase{"NobodyServesWayland",
                      "WAYLAND_DISPLAY",
                      "veltrisa-nowhere",
                      {},
                      "veltrisa: no display could be opened (Qt could start no platform plugin)\n"},
        // X comes first wherever an X server is named, whatever Wayland offers.
        NoDisplayCase{"XBeforeWayland",
                      "WAYLAND_DISPLAY",
                      "veltrisa-nowhere",
                      {"-display", ":999"},
                      "veltrisa: no display could be opened (no X server answers at :999)\n"},
        NoDisplayCase{
            "NoSuchPlatform",
            nullptr,
            nullptr,
            {"-platform", "nowhere"},
            "veltrisa: no display could be opened (Qt could start no platform plugin)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of the program beside a qt.conf that points Qt at a plugin folder
// of its own, holding no platform plugin: as on a machine without
// qt6-wayland, and without any other platform either.
class ProgramWithoutPlatformPlugins {
public:
    ProgramWithoutPlatformPlugins()
    {
        const QString program = folder_.filePath(QStringLiteral("veltrisa"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VELTRISA_PROGRAM), program));
        EXPECT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("plugins/platforms")));
        QFile conf(folder_.filePath(QStringLiteral("qt.conf")));
        EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
        const QByteArray plugins = folder_.filePath(QStringLiteral("plugins")).toUtf8();
        conf.write("[Paths]\nPlugins=" + plugins + '\n');
        EXPECT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("run")));
        program_ = program;
    }

    const QString& program() const { return program_; }
    // An empty runtime folder of a session, in which a compositor's socket
    // may be put.
    QString runtimeFolder() const { return folder_.filePath(QStringLiteral("run")); }

private:
    QTemporaryDir folder_;
    QString program_;
};

Outcome runCopy(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end";
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// A compositor found by WAYLAND_DISPLAY, or by its default socket in the
// runtime folder, with no X server and no plugin to reach it.
TEST(ProgramStart, WaylandSessionWithoutXOrPluginNamesThePackage)
{
    const QByteArray line =
        "veltrisa: this Wayland session has no X server, and Qt's Wayland platform plugin is "
        "missing; install the package qt6-wayland\n";
    for (const bool bySocket : {false, true}) {
        ProgramWithoutPlatformPlugins copy;
        QProcessEnvironment environment = headless();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), copy.runtimeFolder());
        if (bySocket) {
            QFile socket(copy.runtimeFolder() + QStringLiteral("/wayland-0"));
            EXPECT_TRUE(socket.open(QIODevice::WriteOnly));
        } else {
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
        }

        Outcome result = runCopy(copy.program(), environment);

        EXPECT_EQ(result.exitCode, 1) << "by socket: " << bySocket;
        EXPECT_EQ(result.err, line) << "by socket: " << bySocket;
        EXPECT_EQ(result.out, "");
    }
}

// Asked for by name, Wayland is Qt's to start, plugin or not.
TEST(ProgramStart, WaylandAskedForWithoutPluginIsLeftToQt)
{
    ProgramWithoutPlatformPlugins copy;
    QProcessEnvironment environment = headless();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":998"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));

    Outcome result = runCopy(copy.program(), environment);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "veltrisa: no display could be opened (Qt could start no platform plugin)\n");
}

// Fontconfig with one empty font folder: not a single font, Japanese or not.
class EmptyFontconfig {
public:
    EmptyFontconfig()
    {
        const QString config = folder_.filePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                  "  <dir>%1/fonts</dir>\n  <cachedir>%1/cache</cachedir>\n"
                                  "</fontconfig>\n")
                       .arg(folder_.path())
                       .toUtf8());
        QDir(folder_.path()).mkdir(QStringLiteral("fonts"));
        path_ = config;
    }

    const QString& path() const { return path_; }

private:
    QTemporaryDir folder_;
    QString path_;
};

// The program has no end of its own here, so it is stopped once it has said
// what it had to and still runs.
TEST(ProgramStart, WithoutJapaneseFontWarnsOnceAndStartsAnyway)
{
    EmptyFontconfig fonts;
    QProcessEnvironment environment = headless();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(VELTRISA_PROGRAM), {});

    QByteArray err;
    while (!err.contains("fonts-ipafont-gothic") && process.waitForReadyRead(kTimeoutMs))
        err += process.readAllStandardError();
    const bool running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    err += process.readAllStandardError();

    EXPECT_TRUE(running);
    EXPECT_EQ(err.count("veltrisa: warning: no installed font can draw Japanese"), 1)
        << err.toStdString();
}

}  // namespace
