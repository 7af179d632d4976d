/*
 * Turns each request into one xdotool process and reads back its exit code and standard output.
 * Queries go through run and make a non-zero exit an empty answer, while actions go through
 * runOrThrow and make it an exception. Key combinations take a detour: the current keymap is read
 * with xmodmap first, and the keys are then sent as keycodes.
 */
#include "xdotool.h"

#include <stdexcept>

#include <QProcess>
#include <QProcessEnvironment>

#include "key_chord.h"
#include "tool_run.h"

namespace {

// Bounds one xdotool run, including the commands that wait for the server, such as windowfocus
// with --sync.
constexpr int kCommandTimeoutMs = 10000;

QString number(MouseButton button)
{
    // The enumerators carry X's button numbers, so the cast gives xdotool's argument directly.
    return QString::number(static_cast<int>(button));
}

// Titles hold Japanese text; xdotool matches them with the C library's
// regular expressions, which only handle multibyte characters under a UTF-8
// locale. C.UTF-8 is always present on Debian.
QProcessEnvironment utf8Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

// xdotool takes a number that is no keysym name for a keycode, and presses
// it with no modifier of its own. A single digit is the keysym of that digit,
// so every keycode goes with leading zeros.
QString keycodeArgument(int keycode)
{
    // Pads to three digits: 9 becomes "009" and 76 becomes "076".
    return QStringLiteral("%1").arg(keycode, 3, 10, QLatin1Char('0'));
}

// Finds the value in NAME=value lines, such as "WIDTH=700" giving 700. No line of that name gives
// nullopt, but a value that is not a number reads as 0.
std::optional<int> shellValue(const QByteArray& output, const QByteArray& name)
{
    for (const QByteArray& line : output.split('\n')) {
        // The "=" belongs to the match, so a longer name that merely begins with the one asked for
        // is passed over.
        if (line.startsWith(name + "="))
            return line.mid(name.size() + 1).toInt();
    }
    return std::nullopt;
}

}  // namespace

QStringList Xdotool::findWindows(const QString& titlePattern, qint64 pid, bool onlyVisible) const
{
    // With --all a window must meet both the pid and the name condition; xdotool would otherwise
    // accept either one.
    QStringList arguments{"search", "--all", "--pid", QString::number(pid)};
    if (onlyVisible)
        arguments << "--onlyvisible";
    arguments << "--name" << titlePattern;
    // xdotool exits with 1 when no window matches; that is an answer too.
    Result result = run(arguments);
    // Ids are printed one to a line; skipping empty parts drops the piece after the last newline
    // and turns empty output into an empty list.
    return QString::fromLatin1(result.output).split('\n', Qt::SkipEmptyParts);
}

std::optional<QRect> Xdotool::geometry(const QString& window) const
{
    Result result = run({"getwindowgeometry", "--shell", window});
    if (result.exitCode != 0)
        return std::nullopt;
    std::optional<int> x = shellValue(result.output, "X");
    std::optional<int> y = shellValue(result.output, "Y");
    std::optional<int> width = shellValue(result.output, "WIDTH");
    std::optional<int> height = shellValue(result.output, "HEIGHT");
    // A partial answer is no answer: one missing value would otherwise leave a rectangle that
    // looks real.
    if (!x || !y || !width || !height)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

std::optional<QString> Xdotool::title(const QString& window) const
{
    Result result = run({"getwindowname", window});
    if (result.exitCode != 0)
        return std::nullopt;
    // Only the newline that ends the output is cut, so spaces at the end of a title survive for
    // exact comparison.
    return QString::fromUtf8(result.output).chopped(result.output.endsWith('\n') ? 1 : 0);
}

void Xdotool::resizeWindow(const QString& window, QSize size) const
{
    runOrThrow(
        {"windowsize", window, QString::number(size.width()), QString::number(size.height())});
}

void Xdotool::moveMouse(QPoint screen) const
{
    runOrThrow({"mousemove", QString::number(screen.x()), QString::number(screen.y())});
}

void Xdotool::press(MouseButton button) const
{
    runOrThrow({"mousedown", number(button)});
}

void Xdotool::release(MouseButton button) const
{
    runOrThrow({"mouseup", number(button)});
}

void Xdotool::click(MouseButton button) const
{
    runOrThrow({"click", number(button)});
}

void Xdotool::key(const QString& combination) const
{
    // Read afresh for each call, so a keymap changed in between is followed.
    std::optional<QByteArray> keymap = runTool(QStringLiteral("xmodmap"), {"-pke"});
    if (!keymap)
        throw std::runtime_error("xmodmap -pke did not print the keymap");
    const QList<int> keycodes = KeyChord(combination, *keymap).keycodes();
    QStringList arguments;
    for (int keycode : keycodes)
        arguments << "keydown" << keycodeArgument(keycode);
    // Released in reverse, so modifiers pressed first are held longest. If the chord is keycodes
    // 50 and 76, the arguments are keydown 050, keydown 076, keyup 076, keyup 050, all in one
    // xdotool run.
    for (auto keycode = keycodes.crbegin(); keycode != keycodes.crend(); ++keycode)
        arguments << "keyup" << keycodeArgument(*keycode);
    runOrThrow(arguments);
}

void Xdotool::focus(const QString& window) const
{
    runOrThrow({"windowfocus", "--sync", window});
}

void Xdotool::type(const QString& text) const
{
    runOrThrow({"type", text});
}

// Returns whatever exit code xdotool gives and leaves its meaning to the caller; throws only when
// the process does not start, crashes or overruns the timeout.
Xdotool::Result Xdotool::run(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(utf8Environment());
    // Error text goes to the test's own standard error and stays out of the output that is parsed.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("xdotool", arguments);
    if (!process.waitForFinished(kCommandTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() +
                                 " did not finish: " + process.errorString().toStdString());
    return {process.exitCode(), process.readAllStandardOutput()};
}

// For commands whose output does not matter and whose non-zero exit can only mean failure.
void Xdotool::runOrThrow(const QStringList& arguments) const
{
    Result result = run(arguments);
    if (result.exitCode != 0)
        throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " failed");
}
