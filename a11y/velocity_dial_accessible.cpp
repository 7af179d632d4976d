#include "a11y/velocity_dial_accessible.h"

#include <algorithm>

#include "a11y/dial_readout.h"

namespace {

// A screen reader may speak a value of 1 or more as a whole number, so the
// value counts hundredths of a twip per tick: a step of the aim, 0.019 at
// range 1, still changes what is heard.
constexpr double kHundredths = 100.0;

}  // namespace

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
    return readout_.speed() * kHundredths;
}

// A velocity set by other means than the dial (a launch, the circular
// orbit) can lie beyond its rim; a screen reader that speaks the value as a
// share of the maximum must not hear more than the whole.
QVariant VelocityDialAccessible::maximumValue() const
{
    return std::max(readout_.fullScale(), readout_.speed()) * kHundredths;
}

QVariant VelocityDialAccessible::minimumValue() const
{
    return 0.0;
}

QVariant VelocityDialAccessible::minimumStepSize() const
{
    return readout_.keyStep() * kHundredths;
}
