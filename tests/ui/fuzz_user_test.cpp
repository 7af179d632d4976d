#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "fuzz_user.h"
#include "mainwin/form1.h"
#include "run_length.h"

namespace {

class FuzzedUser : public ::testing::TestWithParam<std::uint64_t> {};

// A few fixed seeds, each its own sequence of actions; the same seed and
// length always replay the same run. VELTRISA_FUZZ_ACTIONS sets the number of
// actions per seed (make sanitize runs 100,000 for each).
TEST_P(FuzzedUser, KeepsEveryRuleAfterEveryStep)
{
    const long actions = runLength("VELTRISA_FUZZ_ACTIONS", 5'000);
    Form1 main{TimerMode::Manual};
    if (std::optional<std::string> broken = FuzzUser(main, GetParam()).run(actions))
        FAIL() << *broken;
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzedUser,
                         ::testing::Values(std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
                                           std::uint64_t{4}));

}  // namespace
