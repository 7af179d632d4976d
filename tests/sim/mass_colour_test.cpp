/*
 * Checks that a body's colour keeps red at 255 while green and blue rise together with its mass,
 * reaching white at mass 100 and staying there above it.
 */
#include "sim/mass_colour.h"

#include <gtest/gtest.h>

namespace {

struct ColourCase {
    sim::Mass mass;
    // Expected green and blue: mass * 255 / 100, rounded, at most 255. Mass 30 gives 76.5, which
    // goes down to the even 76.
    int level;
    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << "mass " << c.mass; }
};

class MassColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(MassColour, RedWhiteningWithMassRoundedHalfToEven)
{
    EXPECT_EQ(sim::massColour(GetParam().mass),
              (sim::Rgb{255, GetParam().level, GetParam().level}));
}

// 50 gives 127.5, which rounds to the even 128.
INSTANTIATE_TEST_SUITE_P(Masses, MassColour,
                         ::testing::Values(ColourCase{1, 3}, ColourCase{30, 76},
                                           ColourCase{50, 128}, ColourCase{99, 252},
                                           ColourCase{100, 255}, ColourCase{250, 255}),
                         [](const auto& info) { return "Mass" + std::to_string(info.param.mass); });

}  // namespace
