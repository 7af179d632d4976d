#pragma once

#include <QPointF>

#include "panel/form2.h"

// What the panel keeps to itself, read by tests alone: its variables and its
// refresh timer, which no control shows.
struct Form2Probe {
    static int range(const Form2& panel) { return panel.range; }
    static int gravity(const Form2& panel) { return panel.G; }
    static const CircleShape& disc(const Form2& panel) { return panel.Shape1; }
    // The last mouse position over the dial, twips of Picture2.
    static QPointF dialMouse(const Form2& panel) { return {panel.msx, panel.msy}; }
    static const UiTimer& refreshTimer(const Form2& panel) { return panel.Timer1; }
};
