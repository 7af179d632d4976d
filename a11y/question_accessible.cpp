#include "a11y/question_accessible.h"

#include <QMessageBox>

QuestionAccessible::QuestionAccessible(QMessageBox* box)
    : QAccessibleWidget(box, QAccessible::AlertMessage)
{
}

const QMessageBox& QuestionAccessible::box() const
{
    return *static_cast<const QMessageBox*>(widget());
}

QString QuestionAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return box().accessibleName().isEmpty() ? box().windowTitle() : box().accessibleName();
    case QAccessible::Description:
    case QAccessible::Value:
        return box().text();
    default:
        return QAccessibleWidget::text(t);
    }
}
