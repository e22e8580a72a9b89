/*
 * Feeds GameFrames streams of drawn-frame lengths and checks how many game frames each one runs.
 * Take() adds the new time to what was carried, returns the whole game frames and keeps the rest,
 * so each expectation depends on the calls before it.
 */
#include "engine/core/game_frames.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/clock.h"

namespace talvoro {
namespace {

// The game frames that each of `count` drawn frames of `seconds` runs, one digit each.
std::string Counts(GameFrames& frames, double seconds, int count) {
    std::string counts;
    for (int frame = 0; frame < count; ++frame) {
        counts += std::to_string(frames.Take(static_cast<float>(seconds)));
    }
    return counts;
}

TEST(GameFrames, ADrawnFrameRunsTheGameFramesThatItsTimeHoldsAndCarriesTheRest) {
    // At 24 drawn frames a second each holds 60 / 24 = 2.5 game frames: the first runs 2 and
    // carries half, the second runs 3.
    const struct {
        double perSecond;
        const char* counts;
    } kRates[] = {
        {60, "111111111111"}, {30, "222222"},      {24, "232323"},
        {45, "112112112112"}, {100, "0101101011"}, {144, "001010010101001010010101"},
        {15, "444444"},
    };
    for (const auto& [perSecond, counts] : kRates) {
        GameFrames frames;
        const std::string expected = counts;
        EXPECT_EQ(Counts(frames, 1 / perSecond, static_cast<int>(expected.size())), expected)
            << perSecond << " drawn frames a second";
    }
}

TEST(GameFrames, AStallRunsTheLongestFrameAndKeepsWhatWasCarried) {
    GameFrames frames;
    EXPECT_EQ(frames.Take(kGameFrame * 1.5f), 1);
    EXPECT_NEAR(frames.Carry(), kGameFrame / 2, 1e-6);
    EXPECT_EQ(frames.Take(5), 20) << "a stall counts as Clock::kLongestFrame";
    EXPECT_NEAR(frames.Carry(), kGameFrame / 2, 1e-6);
    // Half a game frame was carried in, so the first one ends half a game frame into this drawn
    // frame.
    EXPECT_NEAR(frames.End(1), kGameFrame / 2, 1e-6) << "counted from the drawn frame before";
    EXPECT_NEAR(frames.End(20), Clock::kLongestFrame - kGameFrame / 2, 1e-6);
    EXPECT_EQ(frames.Take(kGameFrame / 2), 1);
    for (const float none : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(frames.Take(none), 0);
        EXPECT_EQ(frames.Length(), 0);
    }
    EXPECT_EQ(frames.Carry(), 0);
}

TEST(GameFrames, AMonitorAHairOffSixtyRunsOneGameFrameInEachDrawnFrame) {
    // The cast gives floats on either side of 1/60. Plain adding would run 0 game frames in the
    // first drawn frame of the shorter period.
    for (const double period : {0.016666666, 0.0166666675}) {
        GameFrames frames;
        int odd = 0;
        for (int frame = 0; frame < 1'000'000; ++frame) {
            odd += frames.Take(static_cast<float>(period)) != 1;
        }
        EXPECT_EQ(odd, 0) << period;
    }
}

}  // namespace
}  // namespace talvoro
