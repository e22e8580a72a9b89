/*
 * Springs each trap by moving the cat on and off its trigger and checks the delay, the harm and
 * the return to rest. The cat stays in the outside world, so a trap's inside copy can be watched
 * for state while the outside one does the killing. Times are measured from the last PutCat,
 * except where the clock itself is read.
 */
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "level/hazards/moving_danger_step.h"
#include "level/hazards/shooting_plant.h"
#include "level/hazards/trap_plates.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Traps : public Level {
protected:
    void OpenWith(const std::string& trap) {
        Open("{use: level/checkpoint}, {use: level/worlds, name: Here, children: [" + trap + "]}");
        PlayUntil(HasInput);
    }

    static bool Dead() { return Hub().playerIsDead; }
};

TEST_F(Traps, APlantWakesInBothWorldsAndItsSeedKillsOnlyWithinRange) {
    OpenWith("{use: traps/plant, at: [60, 0], with: {range: 8}}");
    EXPECT_FALSE(At<ShootSwitch>("Outside/plant/Inside/plant").isRunning);
    PutCat(50);
    EXPECT_TRUE(At<ShootSwitch>("Outside/plant/Inside/plant").isRunning);
    // The plant is awake, but at 50 the cat is ten units away and the range is 8. Later it stands
    // at 54, six away, and the seed must reach it.
    Play(6);
    EXPECT_FALSE(Dead());

    PutCat(36);
    Play(4);
    EXPECT_FALSE(At<ShootSwitch>("Outside/plant/Outside/plant").isRunning);
    PutCat(54);
    EXPECT_GT(PlayUntil(Dead, 5), 1.8f);  // the wind-up, and the flight
}

TEST_F(Traps, WhatBelongsToTheOtherWorldIsHarmless) {
    OpenWith(
        "{use: traps/plant, at: [14, 0], with: {in: inside}},"
        "{use: traps/spider, at: [10, 0], with: {in: inside}},"
        "{use: traps/dropper, at: [10, 5], with: {in: inside}},"
        "{use: traps/spears, at: [9, 0], with: {plate: [1, 0], in: inside}},"
        "{use: traps/ram, at: [10, 6], with: {by: [0, -5], plate: [0, -6], in: inside}}");
    // Every trap here is laid so that its place, its plate or its reach takes in x = 10, so a
    // single spot tries all five.
    PutCat(10);
    Play(6);
    EXPECT_FALSE(Dead());
}

TEST_F(Traps, SpearsFireOnceAfterTheDelayAndThePlateIsArmedWhenTheyAreDown) {
    OpenWith("{use: traps/spears, at: [12, 0]}");
    const auto& twin = At<MovingDangerStepTriggerBySkeleton>("Inside/plate");
    PutCat(13);
    // The cat stands among the spears without having touched the plate; time alone must not fire
    // them.
    Play(1);
    ASSERT_FALSE(Dead());

    PutCat(10);
    EXPECT_FALSE(twin.isActive);
    PutCat(8);
    Play(0.8f);
    // Pressed 0.8 s into the cycle. The plate is armed again about 1.15 s later, roughly 2 s after
    // the first press, so this press neither restarts the wait nor is kept for later.
    PutCat(10);  // too early to count
    PutCat(8);
    EXPECT_NEAR(PlayUntil([&] { return twin.isActive; }), 1.15f, 0.1f);
    PutCat(13);
    Play(2);
    ASSERT_FALSE(Dead());

    PutCat(10);
    PutCat(13);
    EXPECT_NEAR(PlayUntil(Dead), 0.55f, 0.1f);
}

TEST_F(Traps, ARamMakesItsWholeTripBeforeItCanBeSentAgain) {
    OpenWith("{use: traps/ram, at: [14, 7], with: {by: [0, -6], plate: [-4, -7]}}");
    const auto& twin = At<MovingDangerStep>("Outside/ram/Inside/block");
    PutCat(10);
    PutCat(8);
    Play(1.1f);
    // The inside block starts at -500 + 7 = -493 and goes down by 6 to -499.
    EXPECT_NEAR(twin.Position().y, -499, 0.01f);
    // Sent again in mid-trip. The block must finish the trip it is on, and the second that follows
    // shows that no further one was waiting.
    PutCat(10);
    PutCat(8);
    EXPECT_NEAR(PlayUntil([&] { return !twin.isMoving; }), 2.25f, 0.15f);
    Play(1);
    EXPECT_NEAR(twin.Position().y, -493, 0.01f);

    PutCat(10);
    PutCat(14);
    PlayUntil(Dead, 1.2f);
}

TEST_F(Traps, ASpiderWalksToAndFroWithoutAJump) {
    OpenWith("{use: traps/spider, at: [8, 0], with: {length: 4, speed: 2}}");
    const Object& figure = At("Outside/spider/beat/figure");
    float least = figure.Position().x;
    float most = least;
    // Five hundred steps are over eight seconds. At speed 2 a length of 4 takes two seconds each
    // way, so the figure turns round several times, and turning is where a jump would show.
    for (int frame = 0; frame < 500; ++frame) {
        const float before = figure.Position().x;
        Step();
        const float x = figure.Position().x;
        ASSERT_LT(std::abs(x - before), 0.1f) << frame;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    EXPECT_NEAR(least, 6, 0.1f);
    EXPECT_NEAR(most, 10, 0.1f);
    PutCat(8);
    PlayUntil(Dead, 2);
}

TEST_F(Traps, ADropperWaitsOutItsDelay) {
    OpenWith("{use: traps/dropper, at: [8, 5], with: {delay: 6}}");
    PutCat(8);
    PlayUntil(Dead);
    // Read from the clock and not from PutCat, so the opening of the level and the fall of the
    // drop are included beside the delay of 6.
    EXPECT_NEAR(Clock::Now(), 7.45, 0.2);
}

TEST_F(Traps, AMushroomGivesInBothWorldsAndRisesWhenTheCatDies) {
    OpenWith("{use: traps/mushroom, at: [8, 0]}");
    const auto& twin = At<Skeleton>("Outside/mushroom/Inside/pad");
    Cat().SetPosition({8, 3, 0});
    Play(1);
    EXPECT_NEAR(Cat().Position().y, 1.8f, 0.1f);
    EXPECT_EQ(twin.Current(), "animation2");
    Hub().KillPlayer();
    Play(1);
    EXPECT_EQ(twin.Current(), "animation");
}

TEST_F(Traps, AFlowerShedsOnce) {
    OpenWith("{use: traps/flower, at: [8, 0]}");
    const auto& petals = At<Particles>("Outside/flower/petals");
    PutCat(8);
    EXPECT_TRUE(petals.IsPlaying());
    PutCat(5);
    // Lets the first shower run out; otherwise petals still in the air would look like a second
    // one.
    Play(3);
    PutCat(8);
    EXPECT_FALSE(petals.IsPlaying());
}

}  // namespace
}  // namespace talvoro
