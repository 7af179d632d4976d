#pragma once

#include <optional>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs one of the tests' command-line tools (xdotool, xrandr, xwininfo) with
// plain arguments, no shell, on the given X display, or on DISPLAY's when
// none is named. Its standard output, or nothing when it failed or did not
// finish within ten seconds.
std::optional<QByteArray> runTool(const QString& tool, const QStringList& arguments,
                                  const QString& display = {});

// The same with the tool's whole environment given.
std::optional<QByteArray> runTool(const QString& tool, const QStringList& arguments,
                                  const QProcessEnvironment& environment);
