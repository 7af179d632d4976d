#pragma once

#include <QAccessibleWidget>

// One of the program's own top-level windows as a screen reader meets it:
// a window, or a dialog where another window owns it, named by its title.
// Qt named a window by its title only up to 6.10.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    QString text(QAccessible::Text t) const override;
};
