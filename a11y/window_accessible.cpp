#include "a11y/window_accessible.h"

#include <QWidget>

namespace {

QAccessible::Role roleOf(const QWidget* window)
{
    return window->parentWidget() ? QAccessible::Dialog : QAccessible::Window;
}

}  // namespace

WindowAccessible::WindowAccessible(QWidget* window) : QAccessibleWidget(window, roleOf(window)) {}

QString WindowAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->windowTitle();
    return QAccessibleWidget::text(t);
}
