/*
 * Drives tweens through the scene clock and compares positions with values worked out by hand.
 * Most cases start from the fixture's object A at x = 10 and read it back with X(), so each
 * expected number is 10 plus the moves so far. Eases and paths are checked on their own, with no
 * scene.
 */
#include "engine/motion/tween.h"

#include "engine/motion/path.h"
#include "engine/motion/path_follower.h"
#include "engine/motion/path_tween.h"
#include "engine/render/sprite.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class Tweens : public Stage {
protected:
    Tweens() { Load("[{name: A, at: [10, 0], Sprite: {size: 1, color: [1, 0, 0, 1]}}]"); }
    static float X() { return At("A").Position().x; }
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        float last = 0;
        for (int step = 0; step <= 2000; ++step) {
            const float now = Eased(static_cast<Ease>(i), static_cast<float>(step) / 2000);
            ASSERT_NEAR(now, last, 0.04f) << "ease " << i << " at step " << step;
            last = now;
        }
    }
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
}

TEST(Paths, AreTravelledAtAnEvenSpeed) {
    // The legs are 1 and 3 long, so half of the way is 2: all of the first leg and 1 up the
    // second.
    EXPECT_EQ(Path::From({}, {{1, 0, 0}, {1, 3, 0}}, false, false).At(0.5f), Vec3(1, 1, 0));
    const Path round = Path::From({}, {{1, 0, 0}, {6, 3, 0}}, true, true);
    EXPECT_EQ(round.At(1), Vec3(0));
    for (const float share : {0.05f, 0.3f, 0.8f}) {
        const float step = glm::distance(round.At(share), round.At(share + 0.01f));
        EXPECT_NEAR(step, round.Length() / 100, 0.01f);
    }
}

TEST_F(Tweens, StartFromWhereTheTargetIsAfterTheDelayAndCompleteOnce) {
    int completed = 0;
    // At a speed of 2, the 4 units take 2 seconds. After 0.5 of delay and 1 of moving, A is at 20
    // + 2 = 22, counted from where it was put during the delay.
    const Tween tween = MoveBy(At("A"), {4, 0, 0}, 2).AtSpeed().Ease(Ease::Linear).Delay(0.5f);
    tween.OnComplete([&] { ++completed; });
    Play(0.25f);
    At("A").SetPosition({20, 0, 0});
    Play(1.25f);
    EXPECT_NEAR(X(), 22, 0.001f);
    Play(2);
    EXPECT_EQ(X(), 24);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, AdditiveOnesAddUpWithOtherMoves) {
    MoveBy(At("A"), {4, 0, 0}, 1).Additive();
    MoveBy(At("A"), {2, 0, 0}, 2).Additive();
    Play(0.5f);
    At("A").Translate({100, 0, 0});
    Play(2);
    // 10 + 4 + 2 + 100: no tween overwrites what another move added.
    EXPECT_NEAR(X(), 116, 0.001f);
}

TEST_F(Tweens, HoldInAPauseUnlessInRealTimeAndGoOnWhileInactive) {
    MoveXTo(At("A"), 0, 1);
    FadeTo(At<Sprite>("A"), 0.25f, 1).RealTime();
    At("A").SetActive(false);
    Clock::SetScale(0);
    Step(61);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(At<Sprite>("A").color, (Color{1, 0, 0, 0.25f}));
    Clock::SetScale(1);
    Step(61);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, NeverCompleteOnceKilledOrTheirTargetIsGone) {
    bool completed = false;
    MoveXTo(At("A"), 0, 1).Ease(Ease::Linear).OnComplete([&] { completed = true; });
    Play(0.5f);
    KillTweens(At("A"));
    Play(1);
    EXPECT_NEAR(X(), 5, 0.001f);

    // With no duration it updates and would complete in one go, but its own update destroys the
    // target first. The scaling below has lost the same target.
    MoveXTo(At("A"), 0, 0).OnUpdate([] { At("A").DestroyNow(); }).OnComplete([&] {
        completed = true;
    });
    ScaleTo(At("A"), Vec3(2), 0).OnComplete([&] { completed = true; });
    Step(2);
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, KeptOnesPlayBackToTheirStart) {
    int& order = At<Sprite>("A").order;
    const Tween tween = TweenField(At<Sprite>("A"), order, 7, 0.3f).Keep();
    Play(0.6f);
    EXPECT_EQ(order, 7);
    // Let go again, the tween dies once it is back at its start.
    tween.Keep(false).PlayBackwards();
    Play(0.4f);
    EXPECT_EQ(order, 0);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, LoopsAndChainsDontDrift) {
    const Tween yoyo =
        MoveXTo(At("A"), 12, 1).Ease(Ease::Linear).Loops(Tween::kForever, Loop::Yoyo);
    Play(5.25f);
    // Five legs are done and a quarter of the sixth, which runs back: 12 - 0.5.
    EXPECT_NEAR(X(), 11.5f, 0.001f);
    yoyo.Kill();

    const Tween out = MoveBy(At("A"), {2, 0, 0}, 1).Ease(Ease::Linear);
    const Tween back = MoveBy(At("A"), {-2, 0, 0}, 0.5f).Ease(Ease::Linear).Delay(0.5f);
    Tween::Chain(At("A"), {out, back}).Loops(Tween::kForever);
    Play(4.5f);
    // A round takes 1 + 0.5 + 0.5 = 2 seconds. At 4.5 the third is halfway out, 11.5 + 1; at 5.75
    // it is halfway back, 13.5 - 1.
    EXPECT_NEAR(X(), 12.5f, 0.001f);
    Play(1.25f);
    EXPECT_NEAR(X(), 12.5f, 0.001f);
}

TEST_F(Tweens, APathTweenCanTurnRoundInItsOwnEvents) {
    Load(R"(
- name: A
  at: [10, 0]
  PathTween: {points: [[4, 0]], autoPlay: true, onComplete: PathTween.PlayBackwards,
              onRewind: PathTween.Restart}
)");
    Play(1.25f);
    EXPECT_NEAR(X(), 13, 0.07f);
    Play(1);
    EXPECT_NEAR(X(), 11, 0.07f);
}

TEST_F(Tweens, APathFollowerGoesToAndFroAroundAShiftedOrigin) {
    Load("[{name: A, at: [10, 0], PathFollower: {points: [[4, 0]], speed: 2, wait: 1}}]");
    At<PathFollower>("A").ShiftOrigin({0, 4.5f, 0});
    // 2 seconds there, 1 of waiting and 0.5 back at speed 2 give 14 - 1.
    Play(3.5f);
    EXPECT_NEAR(X(), 13, 0.04f);
    EXPECT_NEAR(At("A").Position().y, 4.5f, 0.001f);
}

}  // namespace
}  // namespace talvoro
