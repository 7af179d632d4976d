#include "smaller_screen.h"

#include <QString>
#include <QStringList>

#include "tool_run.h"

namespace {

// Xvfb calls its one output "screen".
const QString kOutput = QStringLiteral("screen");
const QString kSmallMode = QStringLiteral("veltrisa-512x384");

bool xrandr(const QStringList& arguments)
{
    return runTool(QStringLiteral("xrandr"), arguments).has_value();
}

}  // namespace

SmallerScreen::SmallerScreen()
{
    made_ = xrandr({"--newmode", kSmallMode, "19.50", "512", "528", "576", "640", "384", "387",
                    "391", "406"}) &&
            xrandr({"--addmode", kOutput, kSmallMode}) &&
            xrandr({"--output", kOutput, "--mode", kSmallMode});
}

SmallerScreen::~SmallerScreen()
{
    xrandr({"--output", kOutput, "--auto"});
    xrandr({"--delmode", kOutput, kSmallMode});
    xrandr({"--rmmode", kSmallMode});
}
