/*
 * Feeds ResizeAnswer sequences of reported sizes and checks when it asks for the window's own size
 * back. Each case is a list of steps run through one object, so an answer depends on the steps
 * before it. Time is passed in as a value, and no test has to sleep.
 */
#include "winpolicy/resize_answer.h"

#include <chrono>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = ResizeAnswer::Clock;

constexpr QSize kOwn{507, 488};

// One resize the window system reports, some time after the one before, and
// the size the window should ask for in answer.
struct Step {
    std::chrono::milliseconds after;
    QSize given;
    std::optional<QSize> answer;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

class ResizeAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(ResizeAnswers, AskOnceForTheOwnSizeAndNeverFight)
{
    ResizeAnswer answer(kOwn);
    // Starts at the clock's epoch; only the gaps between steps matter.
    Clock::time_point now{};
    for (const Step& step : GetParam().steps) {
        now += step.after;
        EXPECT_EQ(answer.answer(step.given, now), step.answer)
            << step.given.width() << "x" << step.given.height() << " after " << step.after.count()
            << " ms";
    }
}

// A resize 20 ms after an ask counts as its reply and gets no answer, even if the size is still
// foreign; one 2 s after it counts as new.
const Case kCases[] = {
    {"ItsOwnSizeNeedsNoAnswer", {{0ms, kOwn, std::nullopt}}},
    {"AForeignSizeIsAnsweredAndTheAnswerTaken",
     {{0ms, {700, 600}, kOwn}, {20ms, kOwn, std::nullopt}}},
    {"AWindowManagerThatInsistsIsLeftAlone",
     {{0ms, {1280, 985}, kOwn}, {20ms, {1280, 985}, std::nullopt}}},
    {"EveryNewForeignResizeIsAnsweredOnce",
     {{0ms, {700, 600}, kOwn},
      {20ms, kOwn, std::nullopt},
      {5s, {800, 600}, kOwn},
      {20ms, {800, 600}, std::nullopt},
      {5s, {640, 480}, kOwn}}},
    {"AResizeLongAfterAnUnansweredAskIsANewOne", {{0ms, {700, 600}, kOwn}, {2s, {700, 600}, kOwn}}},
    {"OnlyTheFirstResizeAfterAskingIsTheReply",
     {{0ms, {700, 600}, kOwn}, {20ms, kOwn, std::nullopt}, {20ms, {800, 600}, kOwn}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ResizeAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(info.param.name);
                         });

}  // namespace
