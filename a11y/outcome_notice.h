#pragma once

#include <QString>
#include <QWidget>

// Where a window tells a screen reader the outcome of pressing one of its
// controls, the focus staying where it is. On a Qt that can announce (6.8
// on), the outcome is announced and the notice, a hidden child of the
// window, never shows. Before 6.8 a screen reader hears a notification as
// it shows, so the notice is a notification that shows itself named by the
// outcome: a window of its own, never drawn on the screen, so that showing
// the window that owns it again does not tell the last outcome again, and
// so that a screen reader does not name that window before each outcome
// as it names the dialog a notification lies in. Either way the last
// outcome stays findable as its name.
class OutcomeNotice : public QWidget {
public:
    explicit OutcomeNotice(QWidget* window);

    void tell(const QString& outcome);
};
