/*
 * Plays the air areas in a level with one checkpoint and one section, and checks when they lift
 * the cat, when they sleep and how the first-visit show runs or is broken off. OpenWith returns
 * once the player has input, so a later loss of input comes from the area under test.
 */
#include "cat/camera/camera_controller.h"
#include "cat/controller/floating_trigger_show.h"
#include "cat/controller/fly_control.h"
#include "engine/audio/sound_source.h"
#include "engine/render/mesh.h"
#include "framework/game/change_world.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Air : public Level {
protected:
    void OpenWith(const std::string& air) {
        Open(
            "{use: level/checkpoint, with: {rebuilds: Section}},"
            "{use: level/section, children: [" +
            air + "]}");
        PlayUntil(HasInput);
    }

    static void Switch() { Hub().ChangeWorldScript->SwitchWorld(); }
    static float Steam(const std::string& world) {
        return At<Mesh>(world + "/current/steam").material->GetColor("_TintColor").a;
    }

    const std::string shown = "{use: air/updraught, at: [30, 0], with: {size: [4, 9], show: true}}";
};

TEST_F(Air, AnUpdraughtCarriesOnlyInsideAndHoldsTheCatAtItsTop) {
    OpenWith("{use: air/updraught, at: [30, 0], with: {size: [4, 9], hold: true}}");
    EXPECT_EQ(Steam("Inside"), 0);
    PutCat(30);
    Play(1);
    // The cat is still outside and is not lifted, though the inside steam has already come up.
    EXPECT_FALSE(Cat().isFloating);
    EXPECT_FLOAT_EQ(Steam("Inside"), 0.15f);

    Switch();
    Play(4);
    // The inside world lies 500 lower, so adding 500 gives the height above its ground: about 8.2
    // in an area 9 high.
    EXPECT_NEAR(Cat().Position().y + 500, 8.2f, 0.2f);
    Switch();
    Play(2);
    EXPECT_NEAR(Cat().Position().y, 0.3f, 0.1f);
    EXPECT_EQ(At("Inside/zone").GetAllInChildren<SoundSource>().size(), 1u);
}

TEST_F(Air, AnAreaThatCanSleepDoesSoAtOnceWithNoDurationAndDropsAPendingRaise) {
    OpenWith(
        "{use: air/updraught, at: [30, 0], with: {size: [4, 9]},"
        " ./Outside/area: {FlyControl: {canDisappear: true, duration: 0}}}");
    PutCat(30);
    EXPECT_FLOAT_EQ(Steam("Outside"), 0.15f);
    PutCat(10);
    // Checked without playing on after the move, because a duration of 0 leaves no time to wait.
    EXPECT_EQ(Steam("Outside"), 0);
    // Gives a raise still pending from the visit at 30 a second to act. The zone has to be at its
    // sleeping depth of 10 all the same.
    Play(1);
    EXPECT_EQ(At("Inside/zone").Position().z, 10);
}

TEST_F(Air, AnEddyStaysAwakeThroughASwitchAndSleepsBehindTheCat) {
    OpenWith("{use: air/eddy, at: [30, 5]}");
    PutCat(30);
    Play(1);
    Cat().SetPosition({30, 5, 0});
    Switch();
    Play(1);
    EXPECT_NEAR(Cat().Position().y, -495, 0.2f);
    PutCat(10);
    EXPECT_EQ(At("pocket/zone").Position().z, 10);
}

TEST_F(Air, TheFirstVisitTakesTheCatInsideAndIsShownOnce) {
    OpenWith(shown);
    PutCat(23);
    // No key is pressed: the show itself changes the world after about 2.2 seconds, and gives the
    // input back some 3.5 seconds later.
    EXPECT_NEAR(PlayUntil([] { return !Hub().IsOutside; }), 2.2f, 0.1f);
    EXPECT_NEAR(PlayUntil(HasInput), 3.5f, 0.1f);
    PutCat(10);
    PutCat(23);
    EXPECT_TRUE(HasInput());
}

TEST_F(Air, ADeathEndsTheShowAndItPlaysAgain) {
    // An earlier area hears of the death first.
    OpenWith("{use: air/updraught, at: [90, 0], with: {size: [4, 9], show: true}}," + shown);
    PutCat(23);
    // Stops short of the world change at 2.2 seconds. The 0.8 seconds after the death reach 2.6,
    // so a show still running would have changed the world by then.
    Play(1.8f);
    Hub().KillPlayer();
    Play(0.8f);
    EXPECT_TRUE(Hub().IsOutside);
    PlayUntil(HasInput, 3);
    Play(1);
    EXPECT_LT(Hub()._cameraController->Position().x, 8);
    PutCat(23);
    // A show ended by a death does not count as the first visit.
    EXPECT_TRUE(FloatingTriggerShow::inShow);
}

TEST_F(Air, AShowThatIsCutShortLeavesNothingLocked) {
    OpenWith(shown);
    PutCat(23);
    // Destroyed in the middle of the show, with no frame played before the checks, so the
    // destruction itself has to unlock everything.
    At("Section").DestroyNow();
    EXPECT_TRUE(HasInput());
    EXPECT_EQ(Hub().gameState, GameManager::GameState::Running);

    OpenWith(shown);
    PutCat(23);
    ASSERT_TRUE(FloatingTriggerShow::inShow);
    // inShow is static and would carry over into the next level if the old one did not clear it.
    OpenWith(shown);
    EXPECT_FALSE(FloatingTriggerShow::inShow);
}

}  // namespace
}  // namespace talvoro
