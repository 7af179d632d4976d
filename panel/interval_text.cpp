#include "panel/interval_text.h"

#include <charconv>
#include <cmath>
#include <string>

#include "winsys/ui_timer.h"

std::optional<int> parseIntervalText(const QString& text)
{
    // Compatibility normalisation folds full-width digits, signs, the
    // full-width full stop and the ideographic space into their ASCII forms.
    std::string s = text.normalized(QString::NormalizationForm_KC).trimmed().toStdString();
    // from_chars reads plain decimal notation whole and takes no leading '+',
    // which a user may well type. "inf" and "nan", which it does take, are
    // refused as not finite.
    std::size_t start = !s.empty() && s[0] == '+' ? 1 : 0;
    double value = 0;
    auto [end, error] = std::from_chars(s.data() + start, s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    double rounded = std::nearbyint(value);
    if (rounded < 1 || rounded > UiTimer::kLongestInterval)
        return std::nullopt;
    return static_cast<int>(rounded);
}
