#pragma once

#include <QString>

class QWidget;

// A modal question with the buttons Yes and No, Yes the default, no icon,
// titled with the application's name. True when the answer is Yes.
bool askYesNo(QWidget* parent, const QString& prompt);
