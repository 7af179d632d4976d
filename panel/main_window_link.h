#pragma once

#include "body_table.h"
#include "extent.h"

class Canvas;
class UiTimer;

// What the settings panel uses of the main window. The main window
// implements it; panel tests put a stand-in in its place.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Copies of one slot of the body table.
    virtual Mass getm(int i) const = 0;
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
    virtual Extent outerSize() const = 0;

    // What the main window draws on, for erasing a deleted body.
    virtual Canvas& canvas() = 0;

    // The recentring timer, whose interval the panel shows and sets.
    virtual UiTimer& Timer2() = 0;
};
