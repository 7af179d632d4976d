#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "panel/main_window_link.h"
#include "panel/mass_list.h"
#include "sim/body_table.h"
#include "sim/velocity.h"
#include "winsys/circle_shape.h"
#include "winsys/ui_timer.h"

class PictureBox;
class VelocityDial;
class OutcomeNotice;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The settings panel: mass list, minimap, read-outs, editing buttons, the
// velocity dial with its range buttons, and the recentring controls. Once
// made, it is only ever shown and hidden, so everything on it survives
// between openings.
class Form2 : public QWidget {
public:
    Form2(QWidget* owner, MainWindowLink& main, TimerMode timerMode);
    ~Form2() override;

    void Form_Load();
    void Command1_Click();
    void Check1_Click();
    void Command4_Click(short Index);
    void Picture2_MouseMove(int Button, int Shift, double X, double Y);
    void Timer1_Timer();
    void List1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Picture2_Click();
    // True when the key was the dial's: an arrow, Space or Enter.
    bool Picture2_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void Picture2_LostFocus();
    void Command5_Click();

    // The panel's own copy of the body table, which the main window reads
    // back one slot at a time (letm, letvx, letvy).
    sim::Mass getm(int i) const { return mirror_.m[i]; }
    double getmx(int i) const { return mirror_.mx[i]; }
    double getmy(int i) const { return mirror_.my[i]; }
    double getvx(int i) const { return mirror_.vx[i]; }
    double getvy(int i) const { return mirror_.vy[i]; }

    // The selected row + 1; 0 while no row is selected.
    int selectedSlot() const;

    // Rewrites the text of every row from the given masses, slot k in row
    // k - 1. Only texts change: the selection stays and no selection handler
    // runs.
    void relist_masses(const std::array<sim::Mass, sim::kSlotCount>& source);

    // What the main window does with the panel's controls: a mass row per
    // slot at its start-up, the recentring line read on every tick and
    // written when it opens the panel, the refresh stopped at the end.
    void addMassRow(sim::Mass m);
    bool recentringTicked() const;
    void showRecentringInterval(int milliseconds);
    void stopRefresh();
    // The refresh's timer, which the main window holds and runs itself while
    // none of the program's windows shows.
    UiTimer& refreshTimer() { return Timer1; }

    // Shows the panel, enabled for input, modeless.
    void open();
    // Hides the panel and disables it for input.
    void dismiss();

    // The panel's controls, made once by the panel and never replaced; tests
    // drive them through this as a user would. They are named by kind and
    // number, as the handlers are after them; beside each, its caption or
    // what it is for.
    struct Controls {
        PictureBox* Picture1;                  // the minimap, the selected body green
        MassList* List1;                       // the mass list, row k - 1 for slot k
        QLabel* Label3;                        // "位置", over the selected body's position:
        QLabel* itix;                          // its x
        QLabel* itiy;                          // its y
        QLabel* Label6;                        // "速度", over the selected body's velocity:
        QLabel* sokx;                          // its x
        QLabel* soky;                          // its y
        QPushButton* Command6;                 // "ソート", the slots sorted by mass
        QPushButton* Command2;                 // "重くする", one unit heavier
        QPushButton* Command3;                 // "軽くする", one lighter; deletes at mass 1
        VelocityDial* Picture2;                // the velocity dial
        QPushButton* Command5;                 // "円軌道補正", onto a circular orbit
        QCheckBox* Check1;                     // "重心を画面中央に", recentring on or off
        QLabel* Label2;                        // "重心更新", before the interval box
        QLineEdit* Text1;                      // the recentring interval in milliseconds
        QLabel* Label1;                        // "msec毎", after it
        QPushButton* Command1;                 // "閉じる", the interval taken, panel hidden
        std::array<QPushButton*, 3> Command4;  // "1", "10", "100": the dial's range
        QLabel* Label4;                        // "RANGE", after them
        OutcomeNotice* notice;                 // where outcomes are told to screen readers
    };
    const Controls& controls();

    // Asks before a body of mass 1 is deleted; true means yes. Tests answer
    // it themselves.
    std::function<bool(const QString& prompt)> deleteQuestion;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tests read the variables below through it, and nothing else does.
    friend struct Form2Probe;

    Controls ui_{};
    const CircleShape Shape1{0, 0, 1575, 1575};

    double msx = 0;  // last mouse position over the dial, twips of Picture2
    double msy = 0;
    int range = 1;  // dial full scale: 1, 10 or 100 twips per tick
    int G = 0;
    UiTimer Timer1;

    void buildControls();
    void buildReadouts();
    void buildEditingButtons();
    void buildRecentringLine();
    void buildDial();
    void buildRangeButtons();
    void completeControls();
    void buildIntervalBox();
    void fitCaptions();
    QLineEdit& intervalBox();
    void nameForScreenReaders();
    void connectHandlers();

    void refresh();
    void copyTableIntoMirror(int k);
    void copyMassAndPlace(int k);
    void drawMinimapPoint(int k, int selected);
    void showReadouts(int s);
    void nameReadouts();
    void applyRecentringInterval(int milliseconds);
    QString sortOutcome() const;
    void describeRange();
    void eraseFromMainWindow(int s);
    void changeMass(int s, sim::Mass m);
    void setVelocity(int s, sim::Velocity v);
    void refillMassesAndPositions();

    MainWindowLink& main_;
    sim::BodyTable mirror_;
};
