/*
 * Loads small scenes from text and plays them to check animators, skeletons and timelines. Time
 * moves only through Step, by frames, and Play, by seconds, so a state's length and an event's
 * time tell exactly what to expect after each call. Poses are added to where an object rests: an
 * arm at x = 3 with a pose of 0.25 stands at 3.25.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/timeline.h"
#include "engine/render/sprite.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class Animators : public Stage {
protected:
    Animators() {
        // `walk` and `hop` are reached by transitions from parameters, while `spun` and `doomed`
        // are only played by name.
        Load(R"(
- name: A
  Animator:
    graph:
      states:
        idle: {}
        walk: {length: 1, loop: true, pose: {arm: {x: {0: 0, 1: 1, ease: Linear}}},
               events: {0.5: Counter:Animator.SetTrigger(count)}}
        hop: {length: 0.5, then: idle, pose: {arm: {y: 2, alpha: 0.5}}}
        spun: {length: 1, pose: {arm: {angle: -350}}}
        doomed: {length: 1, events: {0.1: Destroy, 0.11: Animator.Play(hop)}}
      transitions:
        - {to: hop, when: hop}
        - {except: hop, to: walk, when: pace > 0.5 and not tired, fade: 0.2}
  children: [{name: arm, at: [3, 0], Sprite: {size: 1}}]
- {name: Counter, Animator: {}}
)");
    }
    static Animator& Figure() { return At<Animator>("A"); }
    static Vec3 Arm() { return At("arm").LocalPosition(); }
};

TEST_F(Animators, ATriggerIsUsedOnceAndWhatItDroveReturnsToRest) {
    Play(1);
    Figure().SetTrigger("hop");
    Step();
    EXPECT_EQ(Arm(), Vec3(3, 2, 0));
    EXPECT_EQ(At<Sprite>("arm").color.a, 0.5f);
    // Hop lasts 0.5 s and goes on to idle. A trigger that was still set would start it again.
    Play(0.6f);
    EXPECT_EQ(Figure().State(), "idle");
    EXPECT_EQ(Arm(), Vec3(3, 0, 0));

    // Walk drives the arm's x and not its alpha, so a value set from code now has to stay.
    At<Sprite>("arm").color.a = 0.1f;
    Figure().SetFloat("pace", 1);
    Play(0.5f);
    EXPECT_EQ(At<Sprite>("arm").color.a, 0.1f) << "a value at rest is left to the code";
}

TEST_F(Animators, ALoopKeepsTimeAndFiresEachEventOnceALapEvenUnseen) {
    Figure().SetFloat("pace", 1);
    int fired = 0;
    // 195 frames are 3.25 s: the event at 0.5 comes in three laps, and the arm is a quarter of the
    // way through the fourth.
    for (int frame = 0; frame < 195; ++frame) {
        Step();
        fired += At<Animator>("Counter").GetInt("count");
        // Cleared after each frame, so that the next firing is counted as a new one.
        At<Animator>("Counter").ResetTrigger("count");
    }
    EXPECT_EQ(fired, 3);
    EXPECT_NEAR(Arm().x, 3.25f, 0.11f);
}

TEST_F(Animators, ACrossFadeTurnsTheShortWay) {
    Figure().CrossFade("spun", 0.5f);
    Play(0.25f);
    // -350 degrees is the same direction as 10, so halfway through the fade the arm stands at 5.
    // The long way round would give -175.
    EXPECT_NEAR(At("arm").Angle(), 5, 0.1f);
}

TEST_F(Animators, OnlyRealTimeOnesPlayInAPause) {
    Clock::SetScale(0);
    Figure().Play("hop");
    Step(60);
    EXPECT_EQ(Figure().State(), "hop");
    Figure().realTime = true;
    // 60 frames are a second, enough to end a hop of 0.5 s, though the game's clock stands still.
    Step(60);
    EXPECT_EQ(Figure().State(), "idle");
}

TEST_F(Animators, DeactivatingStartsAfreshButSuspendingHolds) {
    Figure().SetFloat("pace", 1);
    Step(5);
    At("A").Suspend();
    Step(5);
    At("A").SetActive(true);
    EXPECT_EQ(Figure().State(), "walk");
    At("A").SetActive(false);
    At("A").SetActive(true);
    Step();
    // Still idle after a step, so `pace` was forgotten too: at 1 it would have led back to walk.
    EXPECT_EQ(Figure().State(), "idle");
    EXPECT_EQ(Arm().x, 3);
}

TEST_F(Animators, AnEventMayDestroyItsOwnAnimator) {
    // A Ref turns false once its object is destroyed, where a plain reference would be left
    // dangling. The event at 0.11 comes less than a frame after the one that destroys the figure.
    const Ref<Object> figure = At("A");
    Figure().Play("doomed");
    Play(1);
    EXPECT_FALSE(figure);
}

TEST_F(Animators, MistakesInAGraphAreReported) {
    // Each graph has one mistake, paired with a part of the message that has to point to it. The
    // misspelt key is meant.
    const std::pair<std::string, std::string> cases[]{
        {"{states: {a: {then: b}}}", "no state \"b\""},
        {"{states: {a: {like: b}, b: {like: a}}}", "like itself"},
        {"{states: {a: {lenght: 1}}}", "lenght"},
        {"{states: {a: {}}, transitions: [{to: a, when: x >= 1}]}", "a condition is"},
        {"{length: 1, pose: {.: {x: {2: 1}}}}", "past the clip's end"},
        {"{pose: {nose: {x: 1}}}", "nose"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Load("[{Animator: {graph: " + mistake.first + "}}]"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
    }
}

using Skeletons = Stage;

TEST_F(Skeletons, ReportEndsAndPlayWhatWasQueued) {
    Load(R"(
- name: Trap
  at: [50, 0]
  Skeleton:
    animations: {states: {rest: {length: 1}, attack: {length: 0.5, pose: {arm: {angle: [0, 90]}}}}}
  children: [{name: arm, children: [{name: blade, at: [2, 0]}]}]
)");
    Skeleton& trap = At<Skeleton>("Trap");
    std::vector<std::string> ended;
    trap.ListenForComplete(trap, [&](const std::string& name) { ended.push_back(name); });
    trap.Set("attack", false);
    trap.Queue("rest", true, 0.2f);
    Play(0.6f);
    // Attack ended at 0.5 s, but rest was queued 0.2 s after that end, so the last pose holds
    // until 0.7 s.
    EXPECT_EQ(trap.Current(), "attack");
    // The arm has turned by 90 degrees, which takes the blade from (2, 0) to (0, 2) beside it.
    EXPECT_NEAR(trap.BonePosition(*trap.Bone("blade")).y, 2, 0.001f);
    Play(2.3f);
    // By 2.9 s rest, begun at 0.7 s, has gone round at 1.7 and 2.7 s. A loop reports each lap.
    EXPECT_THAT(ended, testing::ElementsAre("attack", "rest", "rest"));
}

using Timelines = Stage;

TEST_F(Timelines, PlayAtOnceHoldTheirEndAndPutThingsBackWhenStopped) {
    Load(R"(
- name: Show
  Timeline:
    clip: {pose: {Lava: {y: {0: 0, 2: 5}}, Steam: {active: {0: false, 1: true}}}}
    onComplete: Done:SetActive(true)
- {name: Lava, at: [0, -3]}
- {name: Steam, active: false}
- {name: Done, active: false}
)");
    Timeline& show = At<Timeline>("Show");
    // The second run starts from the first one's end. Steam has to be off again and Lava has to
    // end at -3 + 5 = 2, not 5 higher still.
    for (int run = 0; run < 2; ++run) {
        show.Play();
        EXPECT_TRUE(show.IsPlaying());
        Play(0.9f);
        EXPECT_FALSE(At("Steam").IsActive());
        // The clip lasts 2 s, its latest key, so 1.1 s are left after the first 0.9.
        EXPECT_NEAR(PlayUntil([&] { return !show.IsPlaying(); }), show.Duration() - 0.9f, 0.02f);
        EXPECT_EQ(At("Lava").Position().y, 2);
        EXPECT_TRUE(At("Steam").IsActive() && At("Done").IsActive());
    }
    show.Stop();
    EXPECT_EQ(At("Lava").Position().y, -3);
    EXPECT_FALSE(At("Steam").IsActive());
}

}  // namespace
}  // namespace talvoro
