#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "form1.h"
#include "form2.h"
#include "line_edit_accessible.h"
#include "velocity_dial.h"
#include "velocity_dial_accessible.h"

namespace {

// Asked for each class of the object from the most derived one up, before
// Qt's own interfaces; nothing means Qt's own.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* main = dynamic_cast<Form1*>(object))
        return new QAccessibleWidget(main, QAccessible::Window);
    if (auto* panel = dynamic_cast<Form2*>(object))
        return new QAccessibleWidget(panel, QAccessible::Dialog);
    if (auto* dial = dynamic_cast<VelocityDial*>(object))
        return new VelocityDialAccessible(dial);
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(edit);
    return nullptr;
}

}  // namespace

void installAccessibleFactory()
{
    QAccessible::installFactory(accessibleFor);
}
