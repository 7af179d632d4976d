#pragma once

#include <functional>
#include <optional>

#include <QPointF>
#include <QString>

#include "a11y/dial_readout.h"
#include "sim/velocity.h"
#include "winsys/circle_shape.h"
#include "winsys/picture_box.h"

// The velocity dial: a square picture with a disc, and one needle from the
// centre. A click at a point of the picture asks for the velocity that point
// stands for: the disc's edge is the range, in twips per tick. The keyboard
// aims instead of the mouse: the arrows move an aim that the needle shows,
// starting from the velocity in force, and Space or Enter clicks there.
class VelocityDial : public PictureBox, public DialReadout {
public:
    // The picture's side, in twips.
    static constexpr int kSize = 1695;

    // What the dial stands for at the moment: the selected body's velocity
    // and the full scale.
    struct InForce {
        sim::Velocity velocity;
        int range = 1;
    };

    // What a key did on the dial: Applied is Space or Enter, to click at aim().
    enum class Key { NotMine, Aimed, Applied };

    VelocityDial(QWidget* parent, QPoint topLeftTwips, CircleShape shape);

    // The panel tells the dial what is in force whenever it asks.
    std::function<InForce()> inForce;

    // The needle of the velocity in force, or of the aim while aiming.
    void showNeedle();
    void showNeedleTo(QPointF end);
    // The velocity a click at the given point of the picture sets.
    sim::Velocity velocityAt(QPointF point) const;

    Key keyDown(int key, Qt::KeyboardModifiers modifiers);
    void stopAiming();
    bool aiming() const { return aiming_; }
    QPointF aim() const { return aim_; }

    // What a screen reader says the dial holds: the aim while aiming, else
    // the velocity in force, and the range.
    QString reading() const override;
    // The length of that velocity, in twips per tick.
    double speed() const override;
    // The range, and the most that one arrow key's pixel changes the speed.
    double fullScale() const override;
    double keyStep() const override;
    // Tells a screen reader that the reading may have changed.
    void readingChanged();

private:
    QPointF centre() const;
    sim::Velocity shownVelocity() const;
    QPointF needleEnd() const;
    void startAiming();
    void moveAim(QPointF step);

    CircleShape shape_;
    QPointF aim_;
    bool aiming_ = false;
};
