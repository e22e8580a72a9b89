/*
 * Checks the frame lengths that a pacer hands out at 50 frames a second, for clock times given by
 * hand.
 */
#include "engine/app/frame_pacer.h"

#include <gtest/gtest.h>

namespace talvoro {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsTheBeatThroughJitterAndDoesNotRushAfterAStall) {
    const FramePacer::Time start;
    FramePacer pacer(50, start);
    for (const auto now : {0ms, 3ms, 46ms, 55ms}) {
        EXPECT_FLOAT_EQ(pacer.PlanFrame(start + now), 0.02f);
    }
    // Four frames of 20 ms reach 80 ms; the 180 ms still missing join the next 20.
    EXPECT_FLOAT_EQ(pacer.PlanFrame(start + 260ms), 0.2f);
    EXPECT_FLOAT_EQ(pacer.PlanFrame(start + 261ms), 0.02f);
    EXPECT_FLOAT_EQ(pacer.PlanFrame(start + 330ms), 0.05f);
}

}  // namespace
}  // namespace talvoro
