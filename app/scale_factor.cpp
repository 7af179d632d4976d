#include "app/scale_factor.h"

#include <algorithm>
#include <cmath>

#include <QtGlobal>

namespace {

constexpr char kVariable[] = "QT_SCALE_FACTOR";

}  // namespace

std::optional<QByteArray> roundedScaleFactor(const QByteArray& value)
{
    bool ok = false;
    const double factor = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0)
        return std::nullopt;
    const double rounded = std::max(1.0, std::round(factor));
    if (rounded == factor)
        return std::nullopt;
    return QByteArray::number(rounded, 'g', 17);
}

void roundUserScaleFactor()
{
    if (std::optional<QByteArray> rounded = roundedScaleFactor(qgetenv(kVariable)))
        qputenv(kVariable, *rounded);
}
