#pragma once

#include <QAccessibleWidget>

// One of the program's own top-level windows as a screen reader meets it:
// a window, or a dialog where another window owns it, named by its title.
// Qt named a window by its title only up to 6.10. A window that shows a sky
// is described by the sky as it is when the description is asked for (with
// the focus, on "where am I"). No change of it is signalled: the sky changes
// every tick, and a screen reader speaks a changed description of the focus
// aloud.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    QString text(QAccessible::Text t) const override;
};
