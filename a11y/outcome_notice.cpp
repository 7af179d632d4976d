#include "a11y/outcome_notice.h"

#include <QAccessible>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>

// It takes no room and no focus: only screen readers meet it.
OutcomeNotice::OutcomeNotice(QWidget* window) : QWidget(window)
{
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void OutcomeNotice::tell(const QString& outcome)
{
    setAccessibleName(outcome);
    QAccessibleAnnouncementEvent announced(this, outcome);
    QAccessible::updateAccessibility(&announced);
}

#else

// A tool window of the one it tells for, so that it goes with it; it takes
// no focus, and Qt never puts it on the screen.
OutcomeNotice::OutcomeNotice(QWidget* window)
    : QWidget(window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
}

void OutcomeNotice::tell(const QString& outcome)
{
    setAccessibleName(outcome);
    // Showing again is what is heard, also for the same outcome twice.
    hide();
    show();
}

#endif
