#pragma once

#include <QString>

// What the command line asks of the program. Only --help, --version and
// --sound are the program's own; every other argument is left to Qt's application object,
// which takes its own options (-platform, -display, ...) and ignores the rest.
struct CommandLine {
    enum class Request { Run, Help, Version };

    Request request = Request::Run;
    // Start with the sky's sound on, as the S key turns it on.
    bool sound = false;
    // The text that --help prints.
    QString helpText;
    // Qt's -platform and -display, read here too so that the display can be
    // looked for before Qt opens it; empty when not given.
    QString platform;
    QString display;
};

// Reads the arguments without opening a display, so that --help and
// --version answer on a machine without one. The application name and
// version must be set beforehand.
CommandLine readCommandLine(int argc, char* argv[]);

// The text that --version prints.
QString versionText();
