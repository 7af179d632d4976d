#include <stdexcept>

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "key_chord.h"

namespace {

// Lines of `xmodmap -pke` on a pc105 keymap, with the trap that made
// xdotool add Alt: F10 is also found, later, at a level of another key.
const QByteArray kKeymap = R"(keycode   8 =
keycode   9 = Escape NoSymbol Escape
keycode  23 = Tab ISO_Left_Tab Tab ISO_Left_Tab
keycode  36 = Return NoSymbol Return
keycode  37 = Control_L NoSymbol Control_L
keycode  38 = a A a A
keycode  50 = Shift_L NoSymbol Shift_L
keycode  64 = Alt_L Meta_L Alt_L Meta_L
keycode  76 = F10 F10 F10 F10 F10 F10 XF86Switch_VT_10
keycode 113 = Left NoSymbol Left
keycode 116 = Down NoSymbol Down
keycode 135 = Menu NoSymbol Menu
keycode 200 = XF86Launch1 F10 XF86Launch1
)";

struct Case {
    const char* combination;
    QList<int> keycodes;
};

class KeyChordKeycodes : public ::testing::TestWithParam<Case> {};

TEST_P(KeyChordKeycodes, AreThoseOfEachKeysymUnmodified)
{
    EXPECT_EQ(KeyChord(QString::fromLatin1(GetParam().combination), kKeymap).keycodes(),
              GetParam().keycodes);
}

INSTANTIATE_TEST_SUITE_P(Combinations, KeyChordKeycodes,
                         ::testing::Values(Case{"shift+F10", {50, 76}}, Case{"Menu", {135}},
                                           Case{"ctrl+a", {37, 38}}, Case{"shift+Tab", {50, 23}},
                                           Case{"ctrl+Left", {37, 113}}, Case{"Return", {36}},
                                           Case{"Down", {116}}, Case{"Escape", {9}},
                                           Case{"Shift+alt+Down", {50, 64, 116}}));

// A name no key gives unmodified would need a modifier nobody asked for.
TEST(KeyChord, RefusesWhatNoKeyGivesUnmodified)
{
    for (const char* combination : {"A", "ISO_Left_Tab", "shift+Meta_L", "NoSuchKey", "ctrl+", ""})
        EXPECT_THROW(KeyChord(QString::fromLatin1(combination), kKeymap), std::runtime_error)
            << combination;
}

}  // namespace
