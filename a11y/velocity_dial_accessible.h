#pragma once

#include <QAccessibleWidget>

class DialReadout;

// The velocity dial as a screen reader meets it: a dial whose value is the
// length of the velocity it holds, in hundredths of a twip per tick, with the
// range as its maximum, as a screen reader speaks it after each arrow key.
// One number cannot tell a direction, so the name goes on with the velocity's
// parts and the range, read out with the focus and on request.
class VelocityDialAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    VelocityDialAccessible(QWidget* dial, const DialReadout& readout);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // The value follows the keys and the panel, never a screen reader.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const DialReadout& readout_;
};
