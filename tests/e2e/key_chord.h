#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A key combination as the tests write it ("shift+F10", "ctrl+a", "Down"),
// turned into the keycodes that give each of its keysyms with no modifier
// held, in the X server's keymap as `xmodmap -pke` prints it. Pressing those
// keycodes, and nothing else, sends exactly the modifiers asked: a keysym
// name handed to xdotool may be found at a level of the keymap that needs
// more of them (Shift+F10 then arrives as Shift+Alt+F10).
class KeyChord {
public:
    // Throws std::runtime_error for a name no key gives unmodified.
    KeyChord(const QString& combination, const QByteArray& keymap);

    // In the order written: modifiers first, each held until the end.
    const QList<int>& keycodes() const { return keycodes_; }

private:
    QList<int> keycodes_;
};
