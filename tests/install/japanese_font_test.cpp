#include <gtest/gtest.h>

#include "start_checks.h"

// Every machine that runs the tests has fonts-ipafont-gothic installed. The
// default font usually lacks Japanese and Qt falls back to another one for
// those characters, so the check must look past the default font.
TEST(JapaneseFont, InstalledGothicFontIsFound)
{
    EXPECT_TRUE(canDrawJapanese());
}
