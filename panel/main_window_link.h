#pragma once

#include "sim/body_table.h"
#include "sim/canvas.h"
#include "sim/extent.h"

// What the settings panel uses of the main window. The main window
// implements it; panel tests put a stand-in in its place.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Copies of one slot of the body table.
    virtual sim::Mass getm(int i) const = 0;
    virtual double getmx(int i) const = 0;
    virtual double getmy(int i) const = 0;
    virtual double getvx(int i) const = 0;
    virtual double getvy(int i) const = 0;

    // Each copies one slot of the panel's mirror into the body table; the
    // value is fetched back through the panel's own getter.
    virtual void letm(int i) = 0;
    virtual void letvx(int i) = 0;
    virtual void letvy(int i) = 0;

    virtual void sort_mass() = 0;
    virtual void setmenu() = 0;

    // The main window's outer size in twips, frame and title bar included.
    virtual sim::Extent outerSize() const = 0;

    // What the main window draws on, for erasing a deleted body.
    virtual sim::Canvas& canvas() = 0;

    // The recentring interval in force, in milliseconds, and setting it as
    // the panel closes.
    virtual int recentringInterval() const = 0;
    virtual void setRecentringInterval(int milliseconds) = 0;
};
