#pragma once

#include <QAccessibleWidget>

class VelocityDial;

// The dial as a screen reader meets it: a dial whose value is the length of
// the velocity it holds, in twips per tick, up to the range. Its description
// tells the velocity's parts and the range before the hint for the keys,
// since one number cannot tell a direction.
class VelocityDialAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit VelocityDialAccessible(VelocityDial* dial);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // The value follows the keys and the panel, never a screen reader.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const VelocityDial& dial() const;
};
