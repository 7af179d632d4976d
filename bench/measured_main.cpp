// The real main window for the measuring tool: the program's own Form1,
// started as the program starts it, with a tick log added. It takes the scene
// to run as its one argument:
//
//   veltrisa_measured start     the start-up scene, as the program opens
//   veltrisa_measured orbits    48 bodies more on a ring about the heavy
//                               body, launched before the window shows
//
// The bodies are launched through the window's own mouse handlers, a drag
// per body, so nothing of the program is bypassed.

#include <cstdio>
#include <cstring>

#include <QApplication>

#include "application_icon.h"
#include "bench_scenes.h"
#include "form1.h"
#include "start_checks.h"
#include "tick_log.h"

// The program's own start-up, as far as it costs anything on a display that
// works: the scale rounding, the icon and the check for a Japanese font.
int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Veltrisa"));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRISA_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    if (!canDrawJapanese())
        std::fputs(missingFontMessage().toLocal8Bit().constData(), stderr);
    Form1 main;
    if (argc > 1 && std::strcmp(argv[1], "orbits") == 0)
        launchRing(main);
    TickLog log([&main] { return countBodies(main); });
    main.show();
    return QApplication::exec();
}
