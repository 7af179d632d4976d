#pragma once

#include <QString>

class QWidget;

// A modal question with the buttons はい (yes) and いいえ (no), yes the
// default and no on Escape, no icon, titled with the application's name.
// True when the answer is yes.
bool askYesNo(QWidget* parent, const QString& prompt);
