#pragma once

#include <optional>

#include <QWidget>

#include "a11y/paced_notice.h"
#include "a11y/sky_readout.h"
#include "mainwin/icon_after_frame.h"
#include "mainwin/keyboard_launch.h"
#include "mainwin/sky_sound.h"
#include "mainwin/sky_voice.h"
#include "panel/form2.h"
#include "panel/main_window_link.h"
#include "sim/body_table.h"
#include "sim/following.h"
#include "sim/launch_gesture.h"
#include "winpolicy/modal_close_watch.h"
#include "winpolicy/paced_timers.h"
#include "winsys/twip_image_widget.h"
#include "winsys/ui_timer.h"

// The main window: home of the body table, the 10 ms simulation tick, the
// launch gestures, from the mouse or the keys, and the right click (or the
// keyboard's context-menu key) that opens the settings panel. A screen
// reader hears the sky described, each launch key answered, and launches,
// merges and bodies leaving as news. It draws into an image of its client
// area that is never cleared; bodies are erased by drawing them again in
// black.
// Each of its handlers that draws hands the changes to the screen as it
// ends; what others draw on it, such as the panel's erase of a deleted
// body, goes out with the next tick. The window's timers and the panel's
// refresh run in batches: once a screen frame while a window shows, once
// every two seconds while neither does.
class Form1 : public TwipImageWidget, public MainWindowLink, public SkyReadout {
public:
    // The news clock paces what a screen reader is told; tests give their own.
    // The clock of the timers' batches: the steady clock for live timers;
    // manual ones are never held unless a test hands them a clock, and
    // never paced by the frame unless it hands them a frame as well.
    explicit Form1(TimerMode timerMode = TimerMode::Live, UiClock newsClock = {},
                   UiClock timerClock = {}, PacedTimers::FramePeriod frame = {});
    ~Form1() override;

    void Form_Load();
    void Form_Unload(int& Cancel);
    void Timer1_Timer();
    void Timer2_Timer();
    void Form_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y);
    void Form_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, double X, double Y);
    void Form_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y);
    // The launch keys, S for the sound, Tab and Shift+Tab to follow the
    // bodies and Escape to stop; false for any other key. Held is a key's
    // repeat.
    bool Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift, bool Held = false);
    void Form_GotFocus();
    void Form_LostFocus();

    QString skyDescription() const override;

    // Rewrites the mass list from the body table and opens the panel.
    void setmenu() override;
    void gravity_center();
    void sort_mass() override;

    sim::Mass getm(int i) const override { return table_.m[i]; }
    double getmx(int i) const override { return table_.mx[i]; }
    double getmy(int i) const override { return table_.my[i]; }
    double getvx(int i) const override { return table_.vx[i]; }
    double getvy(int i) const override { return table_.vy[i]; }

    // Copy one slot from the panel's mirror into the body table, reading it
    // back through the panel's getter. The panel edits only masses and
    // velocities; letmx and letmy complete the set, though nothing calls
    // them yet.
    void letm(int i) override;
    void letmx(int i);
    void letmy(int i);
    void letvx(int i) override;
    void letvy(int i) override;

    sim::Extent outerSize() const override;
    int recentringInterval() const override { return timer2_.interval(); }
    void setRecentringInterval(int milliseconds) override { timer2_.setInterval(milliseconds); }
    UiTimer& Timer2() { return timer2_; }
    sim::Canvas& canvas() override { return *this; }
    UiTimer& Timer1() { return timer1_; }

    // Made hidden with the window, before the load fills its mass list.
    Form2& panel() { return *panel_; }

    // Runs the ticks, recentrings and panel refreshes that came due while
    // they were held. Every event catches up on its own, so no handler of
    // the program calls this; a test that calls a handler directly calls it
    // first.
    void catchUp() { paced_->catchUp(); }
    PacedTimers& pacedTimers() { return *paced_; }
    const PacedTimers& pacedTimers() const { return *paced_; }

    // Ends the run on a window manager's close even while a question is open.
    ModalCloseWatch& closeWatch() { return closeWatch_; }

    const sim::LaunchGesture& gesture() const { return gesture_; }
    const KeyboardLaunch& keyboardLaunch() const { return keyLaunch_; }
    const SkyVoice& voice() const { return voice_; }
    SkySound& sound() { return sound_; }
    // The body that Tab and Shift+Tab last walked to.
    const sim::Following& following() const { return following_; }
    // The whole body table at once, for reading.
    const sim::BodyTable& table() const { return table_; }

    int G = 0;
    // Offset of the centre of gravity from the window centre at the last
    // recentring; kept for a reader of the window, though none reads it yet.
    double gx = 0;
    double gy = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab walks the bodies here: the window keeps the focus.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void paintOver(QPainter& painter) override;

private:
    void relistMasses();
    void appendMassRows();
    void recentring_switch();
    void endProgram();
    void tellLaunch(sim::Velocity v);
    void bodyMerged(int survivor, int absorbed);
    void bodyLeft(int slot);
    void publishSound();
    bool skyKey(int key, Qt::KeyboardModifiers shift, bool held);
    void followNext(bool forward);
    bool stopFollowing();
    void showTickChanges();
    sim::SkyFrame skyFrame() const;
    sim::SkyView skyView() const;
    QRect markerArea() const;
    void moveMarker(QRect markedBefore);

    sim::BodyTable table_;
    sim::LaunchGesture gesture_;
    // Where the mouse last entered or moved over the window, in twips.
    std::optional<QPointF> mouseOver_;
    KeyboardLaunch keyLaunch_;
    SkyVoice voice_;
    SkySound sound_{[this](const QString& words) { voice_.answer(words); }};
    sim::Following following_;
    UiTimer timer1_;
    UiTimer timer2_;
    // Owned here, with this window as its window owner. As a member it goes
    // before the window's own destruction, while all it reads is still there.
    std::optional<Form2> panel_;
    ModalCloseWatch closeWatch_{*this};
    IconAfterFrame icon_;
    // Made last, with the panel's refresh timer; it goes first.
    std::optional<PacedTimers> paced_;
};
