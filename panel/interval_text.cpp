#include "panel/interval_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "winsys/ui_timer.h"

namespace {

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::size_t skipDigits(const std::string& s, std::size_t at)
{
    while (at < s.size() && isDigit(s[at]))
        ++at;
    return at;
}

// Plain decimal notation only: [+-] digits [. digits] [e [+-] digits], with
// at least one digit in the mantissa. from_chars alone would also take "inf",
// "nan" and hexadecimal floats.
bool isDecimalNumber(const std::string& s)
{
    std::size_t at = 0;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        ++at;
    std::size_t intEnd = skipDigits(s, at);
    std::size_t fracEnd = intEnd;
    if (intEnd < s.size() && s[intEnd] == '.')
        fracEnd = skipDigits(s, intEnd + 1);
    bool mantissaHasDigit = intEnd > at || fracEnd > intEnd + 1;
    if (!mantissaHasDigit)
        return false;
    at = fracEnd;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '+' || s[at] == '-'))
            ++at;
        std::size_t expEnd = skipDigits(s, at);
        if (expEnd == at)
            return false;
        at = expEnd;
    }
    return at == s.size();
}

}  // namespace

std::optional<int> parseIntervalText(const QString& text)
{
    // Compatibility normalisation folds full-width digits, signs, the
    // full-width full stop and the ideographic space into their ASCII forms.
    std::string s = text.normalized(QString::NormalizationForm_KC).trimmed().toStdString();
    if (!isDecimalNumber(s))
        return std::nullopt;
    // from_chars does not take a leading '+'.
    std::size_t start = s[0] == '+' ? 1 : 0;
    double value = 0;
    auto [end, error] = std::from_chars(s.data() + start, s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    double rounded = std::nearbyint(value);
    if (rounded < 1 || rounded > UiTimer::kLongestInterval)
        return std::nullopt;
    return static_cast<int>(rounded);
}
