#include "veltrisa_app.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "close_request.h"
#include "screen_grab.h"
#include "veltrisa_layout.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kWindowTimeout = 10s;
constexpr int kDragSteps = 4;

const QString kMainTitle = QStringLiteral("^Veltrisa$");
const QString kPanelTitle = QStringLiteral("^Veltrisa設定$");

// Only the empty bottom right corner: no body of the start-up scene comes
// near it.
constexpr QPoint kQuietPoint{480, 460};
// A few pixels into the mass list: inside its first row whatever the font.
constexpr int kFirstRowDepth = 6;

QProcessEnvironment programEnvironment(const QStringList& entries)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString& entry : entries)
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return environment;
}

}  // namespace

VeltrisaApp::VeltrisaApp(const QStringList& environment, const QStringList& arguments)
    : program_(VELTRISA_PROGRAM, arguments, programEnvironment(environment))
{
    std::optional<QRect> area;
    // Qt's hidden leader window carries the title too, so only a mapped
    // window counts.
    waitFor(
        [&] {
            QStringList windows = xdotool_.findWindows(kMainTitle, program_.pid(), true);
            if (windows.size() != 1)
                return false;
            mainWindow_ = windows.first();
            area = xdotool_.geometry(mainWindow_);
            return area.has_value();
        },
        kWindowTimeout);
    if (!area)
        throw std::runtime_error("the main window \"Veltrisa\" did not show");
    mainArea_ = *area;
}

VeltrisaApp::~VeltrisaApp()
{
    if (quit_)
        return;
    try {
        if (std::optional<std::string> fault = quit())
            ADD_FAILURE() << *fault;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the program could not be closed: " << error.what();
    }
}

std::optional<std::string> VeltrisaApp::quit()
{
    quit_ = true;
    requestClose(mainWindow_);
    std::optional<ChildProcess::End> end = program_.waitForExit(kExitTimeout);
    if (!end)
        return "the program did not exit after its main window was closed; it was killed";
    if (end->crashed)
        return "the program crashed on closing its main window";
    if (end->status != 0)
        return "the program exited with status " + std::to_string(end->status) +
               " on closing its main window";
    return std::nullopt;
}

std::optional<QString> VeltrisaApp::mainTitle() const
{
    return xdotool_.title(mainWindow_);
}

std::optional<QString> VeltrisaApp::panelTitle() const
{
    return titleOf(panelWindow());
}

std::optional<QString> VeltrisaApp::questionTitle() const
{
    return titleOf(questionWindow());
}

QImage VeltrisaApp::grabMain() const
{
    return grabScreen(mainArea_);
}

PolledShot VeltrisaApp::grabMainUntil(const std::function<bool(const QImage&)>& condition,
                                      std::chrono::milliseconds timeout) const
{
    return grabUntil([&] { return grabMain(); }, condition, timeout);
}

void VeltrisaApp::pressOnMain(MouseButton button, QPoint at) const
{
    moveOnMain(at);
    xdotool_.press(button);
}

void VeltrisaApp::moveOnMain(QPoint to) const
{
    xdotool_.moveMouse(mainArea_.topLeft() + to);
}

void VeltrisaApp::release(MouseButton button) const
{
    xdotool_.release(button);
}

void VeltrisaApp::drag(MouseButton button, QPoint from, QPoint to) const
{
    pressOnMain(button, from);
    for (int step = 1; step <= kDragSteps; ++step)
        moveOnMain(from + (to - from) * step / kDragSteps);
    release(button);
}

void VeltrisaApp::clickOnMain(MouseButton button, QPoint at) const
{
    moveOnMain(at);
    xdotool_.click(button);
}

std::optional<QRect> VeltrisaApp::panelArea() const
{
    return areaOf(panelWindow());
}

std::optional<QString> VeltrisaApp::panelWindow() const
{
    QStringList windows = xdotool_.findWindows(kPanelTitle, program_.pid(), true);
    return windows.size() == 1 ? std::optional<QString>(windows.first()) : std::nullopt;
}

std::optional<QString> VeltrisaApp::questionWindow() const
{
    for (const QString& window : xdotool_.findWindows(kMainTitle, program_.pid(), true)) {
        if (window != mainWindow_)
            return window;
    }
    return std::nullopt;
}

std::optional<QRect> VeltrisaApp::areaOf(const std::optional<QString>& window) const
{
    return window ? xdotool_.geometry(*window) : std::nullopt;
}

std::optional<QString> VeltrisaApp::titleOf(const std::optional<QString>& window) const
{
    return window ? xdotool_.title(*window) : std::nullopt;
}

QRect VeltrisaApp::openPanel() const
{
    clickOnMain(MouseButton::Right, kQuietPoint);
    return waitForPanel("a right click");
}

QRect VeltrisaApp::openPanelByKey(const QString& keysym) const
{
    moveOnMain(kQuietPoint);
    pressKey(keysym);
    return waitForPanel("the key");
}

QRect VeltrisaApp::waitForPanel(const char* what) const
{
    std::optional<QRect> area;
    waitFor([&] { return (area = panelArea()).has_value(); }, kWindowTimeout);
    if (!area)
        throw std::runtime_error(std::string(what) + " did not show the panel \"Veltrisa設定\"");
    return *area;
}

QRect VeltrisaApp::shownPanelArea() const
{
    std::optional<QRect> area = panelArea();
    if (!area)
        throw std::runtime_error("the panel is not shown");
    return *area;
}

QImage VeltrisaApp::grabPanel() const
{
    return grabScreen(shownPanelArea());
}

QImage VeltrisaApp::grabMinimap() const
{
    return grabScreen(kMinimapDrawingArea.translated(shownPanelArea().topLeft()));
}

PolledShot VeltrisaApp::grabMinimapUntil(const std::function<bool(const QImage&)>& condition,
                                         std::chrono::milliseconds timeout) const
{
    return grabUntil([&] { return grabMinimap(); }, condition, timeout);
}

void VeltrisaApp::clickOnPanel(QPoint at) const
{
    xdotool_.moveMouse(shownPanelArea().topLeft() + at);
    xdotool_.click(MouseButton::Left);
}

void VeltrisaApp::selectRow(int row) const
{
    clickOnPanel(kMassList.topLeft() + QPoint(kMassList.width() / 2, kFirstRowDepth));
    for (int i = 1; i < row; ++i)
        pressKey("Down");
}

void VeltrisaApp::typeText(const QString& text) const
{
    xdotool_.type(text);
}

void VeltrisaApp::pressKey(const QString& keysym) const
{
    xdotool_.key(keysym);
}

// Below the main window at its place, clear of the panel's.
void VeltrisaApp::focusMainForTheKeysAlone() const
{
    xdotool_.moveMouse(mainArea_.bottomLeft() + QPoint(0, 100));
    xdotool_.focus(mainWindow_);
}
