#include "a11y/window_accessible.h"

#include <QWidget>

#include "a11y/sky_readout.h"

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
    // Asked each time: the window may not have been whole yet when its
    // interface was made.
    if (auto* sky = dynamic_cast<const SkyReadout*>(widget()); sky && t == QAccessible::Description)
        return sky->skyDescription();
    return QAccessibleWidget::text(t);
}
