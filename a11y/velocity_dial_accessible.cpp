#include "a11y/velocity_dial_accessible.h"

#include <algorithm>

#include "a11y/dial_readout.h"

VelocityDialAccessible::VelocityDialAccessible(QWidget* dial, const DialReadout& readout)
    : QAccessibleWidget(dial, QAccessible::Dial), readout_(readout)
{
}

QString VelocityDialAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return readout_.reading();
    if (t == QAccessible::Name)
        return QAccessibleWidget::text(t) + QStringLiteral("、") + readout_.reading();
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
    return readout_.speed();
}

// A velocity set by other means than the dial (a launch, the circular
// orbit) can lie beyond its rim; a screen reader that speaks the value as a
// share of the maximum must not hear more than the whole.
QVariant VelocityDialAccessible::maximumValue() const
{
    return std::max(readout_.fullScale(), readout_.speed());
}

QVariant VelocityDialAccessible::minimumValue() const
{
    return 0.0;
}

QVariant VelocityDialAccessible::minimumStepSize() const
{
    return readout_.keyStep();
}
