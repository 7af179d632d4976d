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
    if (t == QAccessible::Name || t == QAccessible::Value)
        return box().text();
    return QAccessibleWidget::text(t);
}
