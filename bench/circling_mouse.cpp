#include "circling_mouse.h"

#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr int kMoveIntervalMs = 16;
constexpr int kMovesPerTurn = 1000 / kMoveIntervalMs;

}  // namespace

CirclingMouse::CirclingMouse(QWidget& target, QPointF centre, double radius)
    : target_(target), centre_(centre), radius_(radius)
{
    QMouseEvent press(QEvent::MouseButtonPress, centre_, target_.mapToGlobal(centre_),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target_, &press);
    timer_.setInterval(kMoveIntervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { move(); });
    timer_.start();
}

void CirclingMouse::move()
{
    double angle = 2 * std::numbers::pi * (++step_ % kMovesPerTurn) / kMovesPerTurn;
    QPointF at = centre_ + radius_ * QPointF(std::cos(angle), std::sin(angle));
    QMouseEvent moved(QEvent::MouseMove, at, target_.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&target_, &moved);
}
