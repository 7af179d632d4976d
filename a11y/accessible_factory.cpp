#include "a11y/accessible_factory.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QMessageBox>

#include "a11y/dial_readout.h"
#include "a11y/line_edit_accessible.h"
#include "a11y/list_accessible.h"
#include "a11y/outcome_notice.h"
#include "a11y/question_accessible.h"
#include "a11y/row_readout.h"
#include "a11y/velocity_dial_accessible.h"
#include "a11y/window_accessible.h"

namespace {

// Plain top-level windows are the program's own; Qt's dialogs (the
// question among them) have a window type of their own and keep Qt's
// interface.
bool isOwnWindow(const QWidget& widget)
{
    return widget.isWindow() && widget.windowType() == Qt::Window;
}

// Asked for each class of the object from the most derived one up, before
// Qt's own interfaces; nothing means Qt's own.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* dial = dynamic_cast<const DialReadout*>(widget))
        return new VelocityDialAccessible(widget, *dial);
    if (auto* notice = dynamic_cast<OutcomeNotice*>(widget))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return new LineEditAccessible(edit);
    if (auto* rows = dynamic_cast<const RowReadout*>(widget))
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            return new ListAccessible(view, *rows);
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        return new QuestionAccessible(box);
    if (isOwnWindow(*widget))
        return new WindowAccessible(widget);
    return nullptr;
}

}  // namespace

void installAccessibleFactory()
{
    QAccessible::installFactory(accessibleFor);
}
