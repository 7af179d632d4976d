#include <gtest/gtest.h>

#include "app/start_checks.h"

// Every machine that runs the tests has fonts-ipafont-gothic installed: there
// the check must not warn. (Its other answer needs a process of its own with
// no fonts at all; see the program start tests.)
TEST(JapaneseFont, InstalledGothicFontIsFound)
{
    EXPECT_TRUE(canDrawJapanese());
}
