#include "mainwin/form1.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "mainwin/application_icon.h"
#include "sim/body_sweep.h"
#include "sim/mass_sort.h"
#include "sim/recentring.h"
#include "sim/start_scene.h"
#include "winpolicy/window_placement.h"
#include "winsys/geometry.h"

namespace {

constexpr QSize kClientPixels{507, 488};
constexpr int kTickIntervalMs = 10;
constexpr int kRecentringIntervalMs = 1000;

double twips(qreal pixels)
{
    return pixelsToTwips(pixels);
}

bool isLaunchButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

// The release handler ends a launch whichever button it is given, so a
// mouse's side buttons never reach it: they neither launch nor end a launch.
bool isHandledButton(Qt::MouseButton button)
{
    return isLaunchButton(button) || button == Qt::RightButton;
}

// Tests on manual timers call the tick themselves: every hand-over goes out
// at once there, and the pacing is left to the pacer's own tests.
FramePacer::Clock frameClock(TimerMode mode)
{
    if (mode == TimerMode::Manual)
        return {};
    return &FramePacer::steadyNs;
}

}  // namespace

Form1::Form1(TimerMode timerMode)
    : TwipImageWidget(
          nullptr,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
          kClientPixels, Qt::black, HandOver::WhenAsked, frameClock(timerMode)),
      timer1_(kTickIntervalMs, Qt::PreciseTimer, timerMode, [this] { Timer1_Timer(); }),
      timer2_(kRecentringIntervalMs, Qt::PreciseTimer, timerMode, [this] { Timer2_Timer(); })
{
    // The tick's countdown runs while the rest of the window is made, so the
    // first tick, which draws the first bodies, is due as the window shows.
    timer1_.setEnabled(true);
    panel_.emplace(this, *this, timerMode);
    setWindowTitle(QStringLiteral("Veltrisa"));
    setWindowIcon(applicationIcon());
    // The window keeps its title as its accessible name; the description
    // tells a screen reader what the black area is and how it is used.
    setAccessibleDescription(QStringLiteral(
        "宇宙: 左か中ボタンのドラッグで天体を投げる。右クリックかメニューキーで設定を開く"));
    placeWindow(*this, QRect(twipsRect(4200, 960, 0, 0).topLeft(), kClientPixels));
    setFixedSize(kClientPixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Form_Load();
    timer2_.setEnabled(true);
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    G = 100;
    appendMassRows();
    sim::buildStartScene(table_, outerSize(), G);
    gesture_.setting = false;
    relistMasses();
}

// Zeroes the bodies' masses and positions and gives every slot its row.
// Velocities stay as they are.
void Form1::appendMassRows()
{
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        table_.m[k] = 0;
        table_.mx[k] = 0;
        table_.my[k] = 0;
        panel().addMassRow(table_.m[k]);
    }
}

// Cancel is never set: closing the main window always ends the program.
void Form1::Form_Unload(int&)
{
    endProgram();
}

// No handler of either window may run once the main window is closed, so
// every timer stops before the event loop is told to finish.
void Form1::endProgram()
{
    timer1_.halt();
    timer2_.halt();
    panel_->stopRefresh();
    panel_->hide();
    QCoreApplication::exit(0);
}

// The tick hands its changes, and what was drawn since the last tick, to the
// screen as one repaint of their bounding rectangle, at most once a frame.
void Form1::Timer1_Timer()
{
    gesture_.refreshBand(*this);
    recentring_switch();
    sim::sweepBodies(table_, {.G = static_cast<double>(G),
                              .window = outerSize(),
                              .canvas = *this,
                              .massesChanged = [this] { relistMasses(); }});
    showChanges();
}

// Set on every tick; the timer keeps its countdown when the flag is unchanged.
void Form1::recentring_switch()
{
    timer2_.setEnabled(panel().recentringTicked());
}

void Form1::Timer2_Timer()
{
    gravity_center();
}

void Form1::gravity_center()
{
    sim::GravityOffset offset = sim::recentre(table_, outerSize(), *this);
    showChanges();
    gx = offset.gx;
    gy = offset.gy;
}

void Form1::sort_mass()
{
    sim::sortByMass(table_);
}

void Form1::Form_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, double X, double Y)
{
    if (Button == Qt::RightButton)
        setmenu();
    else if (isLaunchButton(Button))
        gesture_.press(X, Y, *this);
    showChanges();
}

void Form1::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double X, double Y)
{
    gesture_.move(X, Y);
}

void Form1::Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y)
{
    gesture_.release(table_, X, Y, *this);
    showChanges();
    relistMasses();
}

void Form1::setmenu()
{
    relistMasses();
    Form2& p = panel();
    p.open();
    p.showRecentringInterval(timer2_.interval());
}

void Form1::relistMasses()
{
    panel().relist_masses(table_.m);
}

void Form1::letm(int i)
{
    table_.m[i] = panel().getm(i);
}

void Form1::letmx(int i)
{
    table_.mx[i] = panel().getmx(i);
}

void Form1::letmy(int i)
{
    table_.my[i] = panel().getmy(i);
}

void Form1::letvx(int i)
{
    table_.vx[i] = panel().getvx(i);
}

void Form1::letvy(int i)
{
    table_.vy[i] = panel().getvy(i);
}

sim::Extent Form1::outerSize() const
{
    return outerExtentOfClient(kClientPixels);
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    Form_MouseDown(event->button(), event->modifiers(), twips(event->position().x()),
                   twips(event->position().y()));
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove(event->buttons(), event->modifiers(), twips(event->position().x()),
                   twips(event->position().y()));
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isHandledButton(event->button()))
        return;
    Form_MouseUp(event->button(), event->modifiers(), twips(event->position().x()),
                 twips(event->position().y()));
}

// The keyboard's context-menu request opens the panel as a right click
// does. The request that follows a right press is left alone: the press has
// opened the panel already.
void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    setmenu();
}

// Shift+F10 is the other context-menu key; X reports it as a plain key.
void Form1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)
        setmenu();
    else
        QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    int cancel = 0;
    Form_Unload(cancel);
    event->accept();
}
