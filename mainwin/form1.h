#pragma once

#include <memory>

#include <QWidget>

#include "body_table.h"
#include "canvas.h"
#include "frame_pacer.h"
#include "launch_gesture.h"
#include "main_window_link.h"
#include "twip_surface.h"
#include "ui_timer.h"

class Form2;

// The main window: home of the body table, the 10 ms simulation tick, the
// launch gestures and the right click (or the keyboard's context-menu key)
// that opens the settings panel. It draws into an image of its client area
// that is never cleared; bodies are erased by drawing them again in black.
class Form1 : public QWidget, public Canvas, public MainWindowLink {
public:
    explicit Form1(TimerMode timerMode = TimerMode::Live);
    ~Form1() override;

    void Form_Load();
    void Form_Unload(int& Cancel);
    void Timer1_Timer();
    void Timer2_Timer();
    void Form_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y);
    void Form_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, double X, double Y);
    void Form_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y);

    // Rewrites the mass list from the body table and opens the panel.
    void setmenu() override;
    void gravity_center();
    void sort_mass() override;

    Mass getm(int i) const override { return table_.m[i]; }
    double getmx(int i) const override { return table_.mx[i]; }
    double getmy(int i) const override { return table_.my[i]; }
    double getvx(int i) const override { return table_.vx[i]; }
    double getvy(int i) const override { return table_.vy[i]; }

    // Copy one slot from the panel's mirror into the body table.
    void letm(int i) override;
    void letmx(int i);
    void letmy(int i);
    void letvx(int i) override;
    void letvy(int i) override;

    Extent outerSize() const override;
    UiTimer& Timer2() override { return timer2_; }
    Canvas& canvas() override { return *this; }
    UiTimer& Timer1() { return timer1_; }

    // For drawing from outside the window's own handlers, such as the
    // panel's erase of a deleted body: each shows with the next frame.
    void point(double x, double y, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;

    // Created hidden at the first use of the mass list.
    Form2& panel();

    const QImage& drawing() const { return surface_.image(); }
    const LaunchGesture& gesture() const { return gesture_; }
    // The whole body table at once, for reading.
    const BodyTable& table() const { return table_; }

    int G = 0;
    double gx = 0;   // offset of the centre of gravity from the window centre
    double gy = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void relistMasses();
    // Asks for a repaint of what was drawn into the image since the last
    // call, shown with the screen's next frame.
    void showChanges();
    void appendMassRows();
    void recentring_switch();
    void endProgram();

    TimerMode timerMode_;
    BodyTable table_;
    LaunchGesture gesture_;
    TwipSurface surface_;
    FramePacer pacer_{*this};
    UiTimer timer1_;
    UiTimer timer2_;
    std::unique_ptr<Form2> panel_;
};
