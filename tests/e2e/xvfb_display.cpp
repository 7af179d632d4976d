#include "xvfb_display.h"

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// -displayfd lets the server pick a free display and report its number on
// the given descriptor once it is ready for clients; 1 is its standard output.
QStringList serverArguments()
{
    return {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
}

}  // namespace

XvfbDisplay::XvfbDisplay()
    : server_("Xvfb", serverArguments(), QProcessEnvironment::systemEnvironment(),
              ChildProcess::Ending::Terminate)
{
    std::optional<QByteArray> number = server_.readLine(20s);
    if (!number || number->isEmpty())
        throw std::runtime_error("Xvfb reported no display number");
    name_ = ":" + QString::fromLatin1(*number);
}
