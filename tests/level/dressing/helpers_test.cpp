/*
 * Plays the small moving props of a level one by one: covers, bulbs, plants that stir, owls,
 * turning and breathing objects, shakes and falling particles. Tests that need the cat go through
 * OpenWith, which waits until the player has control, and then place the cat and let time pass.
 * The others load bare objects and read their positions and angles after a set time. Sprite alpha
 * serves as the visible state of whatever fades.
 */
#include "engine/device/input.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/render/sprite.h"
#include "level/dressing/fade_mask.h"
#include "level/dressing/shake_script.h"
#include "support/level.h"

namespace talvoro {
namespace {

class DressingHelpers : public Level {
protected:
    void OpenWith(const std::string& objects) {
        Open("{use: level/worlds, children: [{use: level/checkpoint}, " + objects + "]}");
        PlayUntil(HasInput);
    }
    static float Alpha(const std::string& sprite) { return At<Sprite>(sprite).color.a; }
};

TEST_F(DressingHelpers, ACoverFollowsTheCatAndWaitsAfterADeath) {
    OpenWith("{use: dressing/cover, at: [10, 0], with: {size: [6, 3]}}");
    PutCat(12);
    Play(0.2f);
    EXPECT_LT(Alpha("cover/leaves"), 0.7f);
    // The cat leaves while the cover is still fading, so the fade has to turn round from a
    // half-way value and reach full alpha again.
    PutCat(5);
    Play(1.1f);
    EXPECT_EQ(Alpha("cover/leaves"), 1) << "turned round in mid-fade";

    PutCat(12);
    Play(1);
    Hub().KillPlayer();
    // The cover is still clear 0.8 seconds after the death and full again by 2.1, so it waits
    // before it closes.
    Play(0.8f);
    EXPECT_EQ(Alpha("cover/leaves"), 0);
    Play(1.3f);
    EXPECT_EQ(Alpha("cover/leaves"), 1);
}

TEST_F(DressingHelpers, ACoverWithoutItsFirstSpriteNeverFades) {
    OpenWith("{use: dressing/cover, at: [10, 0], with: {size: [6, 3]}}");
    auto& sprites = At<FadeMask>("cover").renderer;
    // The real sprites stay in the list behind the empty entry, yet none of them may fade.
    sprites.insert(sprites.begin(), nullptr);
    PutCat(12);
    Play(1);
    EXPECT_EQ(Alpha("cover/leaves"), 1);
}

TEST_F(DressingHelpers, ABulbLightsUnlessTheCatIsRisingAndDimsInFiveSeconds) {
    OpenWith("{use: dressing/bulb, at: [0, 1.8]}");
    // The bulb hangs at 1.8, so a cat that has risen past 2.2 has gone by it and must have left it
    // dark.
    Input::Feed(Control::Jump, true);
    PlayUntil([] { return Cat().Position().y > 2.2f; }, 1);
    EXPECT_EQ(Alpha("bulb"), 0);
    Input::Feed(Control::Jump, false);
    // Now the cat comes down through the same spot from above, which does light the bulb. The lit
    // and the dark sprite always swap: one is at 1 when the other is at 0.
    Cat().SetPosition({0, 6, 0});
    PlayUntil([] { return Alpha("bulb") == 1; }, 2);
    EXPECT_EQ(Alpha("bulb/dark"), 0);
    EXPECT_NEAR(PlayUntil([] { return Alpha("bulb") == 0; }), 5.2f, 0.2f);
    EXPECT_EQ(Alpha("bulb/dark"), 1);
}

TEST_F(DressingHelpers, WhatTheCatStirsUpPlaysOnceAndClearsItselfAway) {
    OpenWith(R"({use: dressing/thicket, at: [10, 0]}, {use: dressing/flurry, at: [10, 0]},
                {use: dressing/moths, at: [10, 0]}, {use: dressing/blossom, at: [10, 4]})");
    // The references are taken while the objects exist. One tests false once its object has been
    // destroyed, which is what the check after the wait relies on.
    const std::vector<Ref<Object>> effects{At("flurry/leaves"), At("moths"), At("blossom/petals")};
    PutCat(10);
    Play(1);
    for (const Ref<Object>& effect : effects) {
        EXPECT_FALSE(effect->GetInChildren<Particles>()->Live().empty()) << effect->name;
    }
    EXPECT_TRUE(At<Particles>("thicket/butterflies").IsPlaying());
    PutCat(5);
    Play(4.5f);
    for (const Ref<Object>& effect : effects) EXPECT_FALSE(effect);
    // The thicket itself is still there on the second visit, so this shows that its butterflies
    // fly up only once.
    PutCat(10);
    EXPECT_FALSE(At<Particles>("thicket/butterflies").IsPlaying());
}

TEST_F(DressingHelpers, AnOwlWakesLateAndMovesOnlyInView) {
    OpenWith(
        R"({use: dressing/owl, name: Near, at: [3, 0]}, {use: dressing/owl, name: Far, at: [90, 0]},
                {use: dressing/owl, name: Asleep, at: [5, 0], with: {wakes: 0}})");
    Play(2);
    EXPECT_EQ(At<Skeleton>("Near").Current(), "animation");
    EXPECT_EQ(At<Skeleton>("Asleep").Current(), "doze");
    EXPECT_TRUE(At<Skeleton>("Near").IsEnabled());
    EXPECT_FALSE(At<Skeleton>("Far").IsEnabled());
}

TEST_F(DressingHelpers, PropsMoveAtTheirPaceAndOnlyEffectsSpinInAPause) {
    Load(
        R"([{name: Mill, WindMill: {isRunning: true, speed: 10}}, {name: Rays, EffectRotate: {SpeedZ: 10}},
             {name: Alone, at: [0, 0, 23], BreathEffect: {}}, {name: Partner, at: [4, 0]},
             {name: Paired, at: [0, 0, 30], BreathEffect: {other: Partner}},
             {name: Tracer, AnimationCurveTutor: {anim: {keys: {0: 0, 4: 8}, ease: Linear}}}])");
    Play(3);
    // From here game time stands still while steps go on, so only what ignores the pause can still
    // move.
    Clock::SetScale(0);
    Step(60);
    // Ten degrees a second for 3 seconds, turning backwards: 360 - 30 = 330. The pause adds
    // nothing.
    EXPECT_NEAR(At("Mill").Angle(), 330, 0.5f);
    // 30 degrees from the 3 seconds of play and 10 more from the 60 paused steps.
    EXPECT_NEAR(At("Rays").Angle(), 40, 0.5f);
    EXPECT_NEAR(At("Alone").Position().z, 24, 0.1f) << "down to 22 and back";
    EXPECT_NEAR(glm::distance(At("Partner").Position(), Vec3(4, 0, 24)), 0, 0.1f);
    // The curve climbs evenly to 8 in 4 seconds, so after 3 it stands at 6.
    EXPECT_NEAR(At("Tracer").Position().y, 6, 0.1f);
}

TEST_F(DressingHelpers, AShakeKeepsToItsAxesAndEndsUnlessItIsForEver) {
    Load(R"([{name: S, ShakeScript: {shakeType_y: false},
              Timeline: {autoPlay: true, clip: {length: 0.1}, onComplete: '.:Shake({power: 1, time: 0.5})'}}])");
    Play(1.3f);
    // By now the clip of 0.1 seconds and the shake of 0.5 are both over. The object rests slightly
    // off zero on x, while y was shut out and never moved.
    const Vec3 rest = At("S").Position();
    EXPECT_NE(rest.x, 0);
    EXPECT_EQ(rest.y, 0);
    Play(1);
    EXPECT_EQ(At("S").Position(), rest);
    // The last argument keeps the shake going although its time is 0.
    At<ShakeScript>("S").Shake(Vec3(1), 0, {}, true);
    Play(1);
    EXPECT_NE(At("S").Position(), rest);
}

TEST_F(DressingHelpers, ParticlesBelowTheLimitAreTakenOutOfSight) {
    Load(R"([{name: Floor, at: [0, -1]},
             {name: Drip, Particles: {burst: 1, gravity: [0, -9], life: 5}, ParticleControl: {limit: Floor}}])");
    Play(1);
    // Falling at 9 the drop passes the floor at -1 after about half a second. It is then moved far
    // up instead of being removed, so it is still in the live list.
    EXPECT_GT(At<Particles>("Drip").Live()[0].position.y, 900);
    EXPECT_TRUE(Logged("particleList count : 1"));
    EXPECT_TRUE(Logged("0particle remainingLifetime : 4."));
}

}  // namespace

}  // namespace talvoro
