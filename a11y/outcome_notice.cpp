#include "a11y/outcome_notice.h"

#include <QAccessible>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(this, outcome);
    QAccessible::updateAccessibility(&announced);
#else
    // Showing again is what is heard, also for the same outcome twice.
    hide();
    show();
#endif
}
