#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

QString description()
{
    return QStringLiteral(
        "An interactive two-dimensional gravity simulator: up to 50 point masses\n"
        "attract each other in a black window, merge when they come close and\n"
        "vanish when they leave it.\n"
        "Drag with the left or middle mouse button to launch a body; the right\n"
        "button, the Menu key or Shift+F10 opens the settings panel.\n"
        "The S key turns the sky's sound on and off; Tab and Shift+Tab follow\n"
        "one body after another.\n"
        "Qt's own options (-platform, -display, ...) are passed to Qt; any other\n"
        "argument is ignored.");
}

CommandLine::Request requestOf(const QCommandLineParser& parser, const QCommandLineOption& help,
                               const QCommandLineOption& version)
{
    if (parser.isSet(help))
        return CommandLine::Request::Help;
    if (parser.isSet(version))
        return CommandLine::Request::Version;
    return CommandLine::Request::Run;
}

}  // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    // A core application needs no display; it goes again before the GUI one
    // is made. Qt's parser wants it for the program's name in the usage line.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    // Qt's single-dash options (-reverse, -visual) must not read as -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption sound(
        QStringLiteral("sound"),
        QStringLiteral("Start with the sound on: up to four moving bodies heard as "
                       "tones, launches, merges and bodies leaving as short sounds."));
    QCommandLineOption platform(QStringLiteral("platform"), QString(), QStringLiteral("name"));
    QCommandLineOption display(QStringLiteral("display"), QString(), QStringLiteral("name"));
    platform.setFlags(QCommandLineOption::HiddenFromHelp);
    display.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, sound, platform, display});
    // Unknown arguments make parse() return false but are otherwise harmless:
    // they are ignored, and the options it knows are still read.
    parser.parse(QCoreApplication::arguments());

    CommandLine line;
    line.request = requestOf(parser, help, version);
    line.sound = parser.isSet(sound);
    line.helpText = parser.helpText();
    line.platform = parser.value(platform);
    line.display = parser.value(display);
    return line;
}

QString versionText()
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
           u'\n';
}
