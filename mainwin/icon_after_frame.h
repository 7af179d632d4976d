#pragma once

#include <QObject>

// Gives every window the program's icon once the frame drawn now has been
// painted. Qt sends a window's icon to the window system as the window is
// made, every size of it twice over, some 0.7 MB over an X connection (at
// scale factor 2 about twice that, each picture rescaled or copied first),
// which put the main window's first bodies off by 2 to 4 ms. So the windows
// are made without it. Given as the application's icon, it reaches every
// window made before, and each window made after takes it as it is made.
class IconAfterFrame : public QObject {
public:
    // The first call asks for the icon; later ones do nothing.
    void giveAfterThisFrame();

protected:
    void customEvent(QEvent* event) override;

private:
    bool asked_ = false;
};
