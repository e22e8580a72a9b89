/*
 * Runs coroutines on a Probe and counts their rounds to pin down when they advance, pause and end.
 * Count is the shared measure: it adds one, waits, and repeats until something stops it. Tests
 * move time on with Step for frames and Play for seconds, then compare the counters.
 */
#include "support/probe.h"
#include "support/stage.h"

namespace talvoro {
namespace {

// The wait is passed in as a function, so one loop can measure either game time or real time. It
// counts before it waits, so the counter is one ahead of the number of waits completed.
Sequence Count(int* counter, Wait (*wait)(float), float seconds) {
    while (true) {
        ++*counter;
        co_await wait(seconds);
    }
}

class SequenceTest : public Stage {
protected:
    Ref<Probe> probe = Object::Create()->Add<Probe>();
    int counter = 0;
};

TEST_F(SequenceTest, RunsAtOnceAndAWaitOfZeroLastsAFrame) {
    probe->Run(Count(&counter, Seconds, 0));
    EXPECT_EQ(counter, 1);
    Step(3);
    EXPECT_EQ(counter, 4);
}

TEST_F(SequenceTest, APauseHoldsGameTimeButNotRealTime) {
    int real = 0;
    int calls = 0;
    probe->Run(Count(&counter, Seconds, 1));
    probe->Run(Count(&real, RealSeconds, 1));
    probe->Every(1, 1, [&] { ++calls; });
    Clock::SetScale(0);
    Play(2);
    // Both counters start at 1. Two paused seconds add two rounds in real time and none in game
    // time.
    EXPECT_EQ(std::tuple(counter, real, calls), std::tuple(1, 3, 0));
    Clock::SetScale(1);
    Play(1);
    EXPECT_EQ(std::tuple(counter, real, calls), std::tuple(2, 4, 1));
}

Sequence HideAndCount(Ref<Probe> probe, int* counter) {
    co_await NextFrame();
    probe->Owner().SetActive(false);
    // The object is already inactive here, but the running step carries on into Count and adds one
    // before its first wait. Being active again after half a second does not revive the sequence.
    co_await Count(counter, Seconds, 0);
}

TEST_F(SequenceTest, DeactivationEndsItAfterTheRunningStepButNotDelayedCalls) {
    const Task task = probe->Run(HideAndCount(probe, &counter));
    probe->After(0.5f, [this] { probe->Owner().SetActive(true); });
    Play(1);
    EXPECT_TRUE(probe->Owner().IsActive());
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(counter, 1);
}

TEST_F(SequenceTest, SuspensionHoldsItWhereItIs) {
    probe->Run(Count(&counter, Seconds, 1));
    Play(0.5f);
    probe->Owner().Suspend();
    Play(5);
    probe->Owner().SetActive(true);
    // Half of the one-second wait had passed before the suspension, so half a second is left,
    // whatever the five seconds in between.
    EXPECT_NEAR(PlayUntil([this] { return counter == 2; }), 0.5f, 0.02f);
}

TEST_F(SequenceTest, StopsByHandleByNameAndWithItsObject) {
    const Task first = probe->Run(Count(&counter, Seconds, 0));
    probe->Run(Count(&counter, Seconds, 0), "second");
    probe->Run(Count(&counter, Seconds, 0), "third");
    first.Stop();
    probe->StopSequence("second");
    Step();
    // Three sequences count once each when started, and only the third is left to count in the
    // next frame: 3 + 1 = 4.
    EXPECT_EQ(counter, 4);
    probe->Owner().DestroyNow();
    Step();
    EXPECT_EQ(counter, 4);
}

}  // namespace
}  // namespace talvoro
