#include "app/scale_factor.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* value;
    std::optional<const char*> rounded;
};

class RoundedScaleFactor : public ::testing::TestWithParam<Case> {};

TEST_P(RoundedScaleFactor, IsTheNearestWholeFactorAtLeastOne)
{
    const std::optional<QByteArray> rounded = roundedScaleFactor(GetParam().value);
    if (GetParam().rounded)
        EXPECT_EQ(rounded, QByteArray(*GetParam().rounded));
    else
        EXPECT_EQ(rounded, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundedScaleFactor,
                         ::testing::Values(Case{"1.5", "2"}, Case{"1.25", "1"}, Case{"1.75", "2"},
                                           Case{"2.5", "3"}, Case{" 1.5 ", "2"}, Case{"0.4", "1"},
                                           Case{"0.75", "1"}, Case{"2", std::nullopt},
                                           Case{"1", std::nullopt}, Case{"", std::nullopt},
                                           Case{"zwei", std::nullopt}, Case{"0", std::nullopt},
                                           Case{"-1.5", std::nullopt}, Case{"nan", std::nullopt},
                                           Case{"inf", std::nullopt}));

}  // namespace
