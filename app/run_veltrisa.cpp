#include "app/run_veltrisa.h"

#include <cstdio>
#include <optional>

#include <QApplication>
#include <QTimer>

#include "a11y/accessible_factory.h"
#include "app/command_line.h"
#include "app/platform_start_guard.h"
#include "app/scale_factor.h"
#include "app/start_checks.h"
#include "mainwin/form1.h"

namespace {

// Long after the first bodies are drawn, which the first tick does about
// 10 ms after the main window is made.
constexpr int kFontCheckDelayMs = 250;

// Whether all of it was written: a full disk shows only when the buffer is
// flushed. A pipe closed at the other end ends the program with SIGPIPE,
// as it ends any command that writes to it.
bool print(std::FILE* stream, const QString& text)
{
    bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// An answer that could not be written is no answer: a script reading it
// learns so from the exit status.
int answer(const QString& text)
{
    if (print(stdout, text))
        return 0;
    print(stderr, QStringLiteral("veltrisa: the answer could not be written to standard output\n"));
    return 1;
}

void nameProgram()
{
    // The name, not the display name: Qt appends a display name to every
    // window title that does not end with it, the panel's among them. The
    // name is also the class of the windows' WM_CLASS, which the desktop
    // entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("Veltrisa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRISA_VERSION));
}

// --help and --version answer before Qt opens a display: the exit status
// then, or nothing when the program goes on.
std::optional<int> answerWithoutDisplay(const CommandLine& line)
{
    if (line.request == CommandLine::Request::Help)
        return answer(line.helpText);
    if (line.request == CommandLine::Request::Version)
        return answer(versionText());
    return std::nullopt;
}

// Qt's X backing store shares its image with the X server, and before it
// paints over what it shared last it waits for the server with a round
// trip, which wakes the program twice more each frame. A frame of the sky
// changes a few tiles, which cost less sent over the connection than that
// wait costs. Elsewhere than on X this is read by nobody.
void sendFramesOverTheConnection()
{
    qputenv("QT_XCB_NO_MITSHM", "1");
}

void setUpApplication()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRISA_APP_ID));
    installAccessibleFactory();
    // Closing the main window ends the run even while the panel is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Looking the captions' characters up in the fallback fonts can wait
    // until the first bodies show; the window itself draws no text.
    QTimer::singleShot(kFontCheckDelayMs, [] {
        if (!canDrawJapanese())
            print(stderr, missingFontMessage());
    });
}

}  // namespace

int showAndRun(Form1& main)
{
    main.show();
    return QApplication::exec();
}

int runVeltrisa(int& argc, char** argv, const MainWindowRun& run)
{
    nameProgram();
    const CommandLine line = readCommandLine(argc, argv);
    if (const std::optional<int> status = answerWithoutDisplay(line))
        return *status;
    DisplayCheck display = checkDisplay(line);
    if (!display.missingMessage.isEmpty()) {
        print(stderr, display.missingMessage);
        return 1;
    }
    if (!display.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", display.platform);

    // A 1.5 scale factor becomes 2, so that a body is always a whole block of
    // device pixels and never shimmers between one size and the next: the
    // screen's own factor by Qt's rounding, the one the user sets by ours.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    roundUserScaleFactor();
    sendFramesOverTheConnection();
    std::optional<PlatformStartGuard> startGuard(std::in_place, platformFailureMessage());
    QApplication app(argc, argv);
    startGuard.reset();
    display.connection.reset();
    setUpApplication();

    Form1 main;
    if (line.sound)
        main.sound().turnOn();
    return run(main);
}
