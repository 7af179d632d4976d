#include "winsys/keys.h"

#include "winsys/geometry.h"

namespace {

constexpr int kShiftStepPixels = 10;

}  // namespace

std::optional<QPointF> arrowStep(int key, Qt::KeyboardModifiers modifiers)
{
    double step = kTwipsPerPixel * (modifiers & Qt::ShiftModifier ? kShiftStepPixels : 1);
    switch (key) {
    case Qt::Key_Left:
        return QPointF(-step, 0);
    case Qt::Key_Right:
        return QPointF(step, 0);
    case Qt::Key_Up:
        return QPointF(0, -step);
    case Qt::Key_Down:
        return QPointF(0, step);
    default:
        return std::nullopt;
    }
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
