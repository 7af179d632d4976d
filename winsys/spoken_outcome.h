#pragma once

#include <QString>

class QWidget;

// Has a screen reader say the outcome of pressing a control, the focus
// staying where it is. Where the toolkit can announce, it announces; else
// the outcome becomes the control's description, which a screen reader
// speaks when the focused control's description changes and finds there
// later.
void tellOutcome(QWidget& control, const QString& outcome);
