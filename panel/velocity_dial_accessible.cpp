#include "velocity_dial_accessible.h"

#include <algorithm>

#include "geometry.h"
#include "velocity_dial.h"

VelocityDialAccessible::VelocityDialAccessible(VelocityDial* dial)
    : QAccessibleWidget(dial, QAccessible::Dial)
{
}

const VelocityDial& VelocityDialAccessible::dial() const
{
    return *static_cast<const VelocityDial*>(widget());
}

QString VelocityDialAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return dial().reading();
    if (t == QAccessible::Name)
        return QAccessibleWidget::text(t) + QStringLiteral("、") + dial().reading();
    return QAccessibleWidget::text(t);
}

void* VelocityDialAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant VelocityDialAccessible::currentValue() const
{
    return dial().speed();
}

// A velocity set by other means than the dial (a launch, the circular
// orbit) can lie beyond its rim; a screen reader that speaks the value as a
// share of the maximum must not hear more than the whole.
QVariant VelocityDialAccessible::maximumValue() const
{
    return std::max(static_cast<double>(dial().inForce().range), dial().speed());
}

QVariant VelocityDialAccessible::minimumValue() const
{
    return 0.0;
}

// One arrow key moves the aim by a pixel.
QVariant VelocityDialAccessible::minimumStepSize() const
{
    const VelocityDial& d = dial();
    return 2.0 * d.inForce().range * kTwipsPerPixel / d.disc()->width;
}
