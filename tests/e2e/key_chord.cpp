#include "key_chord.h"

#include <optional>
#include <stdexcept>

#include <QRegularExpression>

namespace {

// The short names xdotool takes for the left-hand modifiers.
QString keysymOf(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == "shift")
        return QStringLiteral("Shift_L");
    if (lower == "ctrl" || lower == "control")
        return QStringLiteral("Control_L");
    if (lower == "alt")
        return QStringLiteral("Alt_L");
    if (lower == "super")
        return QStringLiteral("Super_L");
    return name;
}

// The lowest keycode whose first keysym, the one pressed with no modifier,
// is the one named. Lines read "keycode  76 = F10 F10 F10 ...".
std::optional<int> unmodifiedKeycode(const QString& keysym, const QByteArray& keymap)
{
    static const QRegularExpression line(QStringLiteral(R"(^keycode\s+(\d+)\s*=\s*(\S+))"));
    for (const QByteArray& text : keymap.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(text));
        if (match.hasMatch() && match.captured(2) == keysym)
            return match.captured(1).toInt();
    }
    return std::nullopt;
}

}  // namespace

KeyChord::KeyChord(const QString& combination, const QByteArray& keymap)
{
    for (const QString& name : combination.split('+')) {
        const QString keysym = keysymOf(name);
        std::optional<int> keycode = unmodifiedKeycode(keysym, keymap);
        if (!keycode)
            throw std::runtime_error("no key gives " + keysym.toStdString() +
                                     " without a modifier (in \"" + combination.toStdString() +
                                     "\")");
        keycodes_.append(*keycode);
    }
}
