#include "spoken_outcome.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

void tellOutcome(QWidget& control, const QString& outcome)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(&control, outcome);
    QAccessible::updateAccessibility(&announced);
#else
    // The same outcome twice (two sorts) is still worth hearing twice, so
    // the event goes out also when the text stays.
    control.setAccessibleDescription(outcome);
    QAccessibleEvent described(&control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
#endif
}
