#pragma once

#include "panel/form2.h"
#include "panel/main_window_link.h"
#include "recording_canvas.h"
#include "winsys/ui_timer.h"

// Stands in for the main window, so that each panel test sets the body table
// it needs without running the simulation.
class FakeMain : public MainWindowLink {
public:
    sim::Mass getm(int i) const override { return table.m[i]; }
    double getmx(int i) const override { return table.mx[i]; }
    double getmy(int i) const override { return table.my[i]; }
    double getvx(int i) const override { return table.vx[i]; }
    double getvy(int i) const override { return table.vy[i]; }
    void letm(int i) override { table.m[i] = panel->getm(i); }
    void letvx(int i) override { table.vx[i] = panel->getvx(i); }
    void letvy(int i) override { table.vy[i] = panel->getvy(i); }
    void sort_mass() override {}
    void setmenu() override {}
    sim::Extent outerSize() const override { return {7695, 7785}; }
    sim::Canvas& canvas() override { return drawn; }
    int recentringInterval() const override { return timer2.interval(); }
    void setRecentringInterval(int milliseconds) override { timer2.setInterval(milliseconds); }

    void place(int k, sim::Mass m, double x, double y, double vx, double vy)
    {
        table.m[k] = m;
        table.mx[k] = x;
        table.my[k] = y;
        table.vx[k] = vx;
        table.vy[k] = vy;
    }

    sim::BodyTable table;
    UiTimer timer2{1000, Qt::PreciseTimer, TimerMode::Manual, [] {}};
    RecordingCanvas drawn;
    Form2* panel = nullptr;
};
