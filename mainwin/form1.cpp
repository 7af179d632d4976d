#include "mainwin/form1.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "mainwin/launch_marker.h"
#include "sim/body_sweep.h"
#include "sim/follow_words.h"
#include "sim/mass_sort.h"
#include "sim/recentring.h"
#include "sim/start_scene.h"
#include "winpolicy/screen_frame.h"
#include "winpolicy/size_keeper.h"
#include "winpolicy/window_placement.h"
#include "winsys/geometry.h"

namespace {

constexpr QSize kClientPixels{507, 488};
constexpr int kTickIntervalMs = 10;
constexpr int kRecentringIntervalMs = 1000;

// How the sky's description begins and ends: what the black area is, and
// how it is used.
const QString kSkyName = QStringLiteral("宇宙: ");
const QString kSkyUsage = QStringLiteral(
    "矢印キーで発射点を動かし、スペースかエンターで構え、もう一度押して投げる。"
    "エスケープで取り消し。左か中ボタンのドラッグでも投げる。右クリックかメニューキーで設定を開く。"
    "タブとシフトタブで天体を順にたどり、エスケープでやめる。");
const QString kSoundOn = QStringLiteral("音はオン、S キーでオフ");
const QString kSoundOff = QStringLiteral("音はオフ、S キーでオン");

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

UiClock timerClockFor(TimerMode mode, UiClock given)
{
    if (given || mode == TimerMode::Manual)
        return given;
    return steadyUiClock();
}

sim::Extent clientTwips()
{
    return {pixelsToTwips(kClientPixels.width()), pixelsToTwips(kClientPixels.height())};
}

// The window centre, from the outer size, where the heavy body starts.
QPointF centreOf(sim::Extent outer)
{
    return {outer.width / 2, outer.height / 2};
}

}  // namespace

// The ticks come a frame's worth at a time while the window shows: each
// batch's drawing is one hand-over.
Form1::Form1(TimerMode timerMode, UiClock newsClock, UiClock timerClock,
             PacedTimers::FramePeriod frame)
    : TwipImageWidget(
          nullptr,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
          kClientPixels, Qt::black, HandOver::WhenAsked),
      keyLaunch_(gesture_, clientTwips(), centreOf(outerSize())),
      voice_(this, skyFrame(), std::move(newsClock)),
      timer1_(kTickIntervalMs, Qt::PreciseTimer, timerMode, [this] { Timer1_Timer(); }),
      timer2_(kRecentringIntervalMs, Qt::PreciseTimer, timerMode, [this] { Timer2_Timer(); })
{
    // The tick's countdown runs while the rest of the window is made, so the
    // first tick, which draws the first bodies, is due as the window shows.
    timer1_.setEnabled(true);
    panel_.emplace(this, *this, timerMode);
    setWindowTitle(QStringLiteral("Veltrisa"));
    // The keys launch from here; the focus comes with a click and with the
    // window's activation.
    setFocusPolicy(Qt::StrongFocus);
    placeWindow(*this, QRect(twipsRect(4200, 960, 0, 0).topLeft(), kClientPixels));
    setFixedSize(kClientPixels);
    new SizeKeeper(*this, kClientPixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Form_Load();
    timer2_.setEnabled(true);
    // Of timeouts due at the same moment the tick runs first: the others'
    // countdowns start after its own, or within a tick.
    if (!frame && timerMode == TimerMode::Live)
        frame = [this] { return screenFramePeriod(screen()); };
    paced_.emplace(std::vector<UiTimer*>{&timer1_, &timer2_, &panel().refreshTimer()},
                   timerClockFor(timerMode, timerClock), timerMode, std::move(frame),
                   [this] { showChanges(); });
    // What is heard must go on while nothing shows.
    sound_.whenHeard([this](bool on) { paced_->keepAwake(on); });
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
// screen as one repaint of the tiles they touched; in a batch, the batch's
// end hands over what all its ticks drew.
void Form1::Timer1_Timer()
{
    gesture_.refreshBand(*this);
    recentring_switch();
    sim::sweepBodies(table_, {.G = static_cast<double>(G),
                              .window = outerSize(),
                              .canvas = *this,
                              .massesChanged = [this] { relistMasses(); },
                              .merged = [this](int i, int j) { bodyMerged(i, j); },
                              .left = [this](int k) { bodyLeft(k); }});
    showTickChanges();
    voice_.tellNews(table_);
    publishSound();
}

void Form1::bodyMerged(int survivor, int absorbed)
{
    voice_.merged(table_, survivor);
    sound_.merged(table_.m[survivor]);
    following_.merged(survivor, absorbed);
}

// The body's last place, past the edge, tells the side it left on.
void Form1::bodyLeft(int slot)
{
    voice_.left();
    sound_.left(table_.mx[slot]);
    following_.left(slot);
}

// Never waits: the sound takes the newest sky when it is ready for it.
void Form1::publishSound()
{
    following_.keepTo(table_);
    sound_.publish(table_, G, outerSize(), following_.slot(), voice_.told());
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
    showTickChanges();
    gx = offset.gx;
    gy = offset.gy;
}

// The first bodies go to the screen before the windows' icon does.
void Form1::showTickChanges()
{
    if (!paced_->isRunningBatch())
        showChanges();
    icon_.giveAfterThisFrame();
}

void Form1::sort_mass()
{
    following_.moved(sim::sortByMass(table_));
}

// While a launch is held the marker sits at the band's end, which the mouse
// moves as well as the keys.
void Form1::Form_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, double X, double Y)
{
    QRect markedBefore = markerArea();
    if (Button == Qt::RightButton)
        setmenu();
    else if (isLaunchButton(Button))
        gesture_.press(X, Y, *this);
    moveMarker(markedBefore);
    showChanges();
}

void Form1::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double X, double Y)
{
    QRect markedBefore = markerArea();
    gesture_.move(X, Y);
    moveMarker(markedBefore);
}

void Form1::Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y)
{
    QRect markedBefore = markerArea();
    int k = gesture_.release(table_, X, Y, *this);
    moveMarker(markedBefore);
    showChanges();
    relistMasses();
    if (k != 0)
        tellLaunch({table_.vx[k], table_.vy[k]});
}

// The marker moves with the point; a release erases the band and relists
// the masses as a mouse release does.
bool Form1::Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift, bool Held)
{
    using Step = KeyboardLaunch::Step;
    QRect markedBefore = markerArea();
    Step step = keyLaunch_.keyDown(KeyCode, Shift, Held, table_, *this);
    if (step == Step::NotMine)
        return skyKey(KeyCode, Shift, Held);
    moveMarker(markedBefore);
    showChanges();
    if (step == Step::Launched || step == Step::NoRoom)
        relistMasses();
    voice_.answer(step, keyLaunch_);
    if (step == Step::Launched) {
        int k = keyLaunch_.launchedSlot();
        tellLaunch({table_.vx[k], table_.vy[k]});
    }
    return true;
}

// The point starts where the mouse is, if it is over the window: where it
// last moved, or where it entered, as a window mapped under a mouse at rest
// hears of it only by the enter.
void Form1::Form_GotFocus()
{
    keyLaunch_.show(underMouse() ? mouseOver_ : std::nullopt);
    update(markerArea());
}

void Form1::Form_LostFocus()
{
    update(markerArea());
    keyLaunch_.hide();
}

// A held S toggles once; a held Tab walks on.
bool Form1::skyKey(int key, Qt::KeyboardModifiers shift, bool held)
{
    if (shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_S:
        if (!held)
            sound_.toggle();
        return true;
    case Qt::Key_Tab:
        followNext(!(shift & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        followNext(false);
        return true;
    case Qt::Key_Escape:
        return stopFollowing();
    default:
        return false;
    }
}

void Form1::followNext(bool forward)
{
    int k = following_.step(table_, forward);
    if (k == 0) {
        voice_.answer(QStringLiteral("天体はありません"));
        return;
    }
    voice_.answer(
        QString::fromStdString(sim::followWords(table_, k, skyFrame(), skyView().launchPoint)));
}

bool Form1::stopFollowing()
{
    if (following_.slot() == 0)
        return false;
    following_.stop();
    voice_.answer(QStringLiteral("追跡をやめました"));
    return true;
}

void Form1::tellLaunch(sim::Velocity v)
{
    sound_.launched();
    voice_.launched(v);
    voice_.tellNews(table_);
}

QString Form1::skyDescription() const
{
    return kSkyName + QString::fromStdString(sim::skyWords(table_, skyFrame(), skyView())) +
           kSkyUsage + (sound_.isOn() ? kSoundOn : kSoundOff);
}

sim::SkyFrame Form1::skyFrame() const
{
    return {outerSize(), static_cast<double>(kTwipsPerPixel)};
}

// The launch point while it is shown, and the velocity a launch held from
// the keys would give.
sim::SkyView Form1::skyView() const
{
    sim::SkyView view;
    if (!keyLaunch_.shown())
        return view;
    view.launchPoint = sim::Place{keyLaunch_.point().x(), keyLaunch_.point().y()};
    if (gesture_.setting)
        view.aim = keyLaunch_.aim();
    return view;
}

// Only where the marker has moved, and with the next hand-over: a mouse
// move alone repaints nothing, the tick after it shows band and marker.
void Form1::moveMarker(QRect markedBefore)
{
    QRect marked = markerArea();
    if (marked != markedBefore)
        overlayChanged(markedBefore | marked);
}

QRect Form1::markerArea() const
{
    if (!keyLaunch_.shown())
        return {};
    QPoint pixel = twipsToPixel(keyLaunch_.point().x(), keyLaunch_.point().y());
    return launchMarkerArea(pixel).translated(contentsRect().topLeft());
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

// The panel's delete empties a slot here: a body launched into it later is
// another body, not the one followed.
void Form1::letm(int i)
{
    table_.m[i] = panel().getm(i);
    following_.keepTo(table_);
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
    Form_MouseDown(event->button(), event->modifiers(), pixelsToTwips(event->position().x()),
                   pixelsToTwips(event->position().y()));
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    mouseOver_ =
        QPointF(pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
    Form_MouseMove(event->buttons(), event->modifiers(), mouseOver_->x(), mouseOver_->y());
}

void Form1::enterEvent(QEnterEvent* event)
{
    mouseOver_ =
        QPointF(pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
    TwipImageWidget::enterEvent(event);
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isHandledButton(event->button()))
        return;
    Form_MouseUp(event->button(), event->modifiers(), pixelsToTwips(event->position().x()),
                 pixelsToTwips(event->position().y()));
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
    else if (!Form_KeyDown(event->key(), event->modifiers(), event->isAutoRepeat()))
        QWidget::keyPressEvent(event);
}

void Form1::focusInEvent(QFocusEvent*)
{
    Form_GotFocus();
}

void Form1::focusOutEvent(QFocusEvent*)
{
    Form_LostFocus();
}

// The window system's Tab would move the focus on; here it reaches the
// key handler. The panel is a window of its own and keeps its own walk.
bool Form1::focusNextPrevChild(bool)
{
    return false;
}

// The marker shows that the keys work here; it is never part of the image.
void Form1::paintOver(QPainter& painter)
{
    if (!keyLaunch_.shown())
        return;
    QPoint pixel = twipsToPixel(keyLaunch_.point().x(), keyLaunch_.point().y());
    paintLaunchMarker(painter, pixel + contentsRect().topLeft(),
                      palette().color(QPalette::Highlight));
}

void Form1::closeEvent(QCloseEvent* event)
{
    int cancel = 0;
    Form_Unload(cancel);
    event->accept();
}
