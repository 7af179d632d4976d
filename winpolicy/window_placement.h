#pragma once

#include <QRect>

class QWidget;

// Gives a top-level window its client geometry at its place, fitted to the
// available area of the screen that holds the place (fitted_geometry.h),
// and keeps it fitted when the screens change (screen_fit.h). Called once
// per window.
void placeWindow(QWidget& window, QRect client);
