#pragma once

#include <QSize>

class QAbstractButton;
class QLabel;

// A caption drawn in a font whose line is taller or wider than the room its
// control gives it would be cut. Where the system's font is such a one (a
// tall line like Nimbus Sans', where DejaVu Sans or IPAGothic fit), the
// control gets the same font a pixel size smaller, as many times as it takes.
// A caption that fits keeps the font it has.
void fitCaption(QAbstractButton& button);
void fitCaption(QLabel& label);

// Where the style draws a button's or a check box's caption.
QSize captionRoom(QAbstractButton& button);
