/*
 * Presses the switch button in small levels and checks when the world changes, where the cat
 * lands, and how the change looks. Begin opens a level and waits until the player has control, and
 * Switches presses, releases and reports whether the world is now the other one. The inside world
 * lies 500 below the outside one, so the cat's height tells them apart.
 */
#include "framework/game/change_world.h"

#include "cat/camera/camera_controller.h"
#include "engine/device/input.h"
#include "engine/device/surface.h"
#include "engine/frame.h"
#include "support/level.h"

namespace talvoro {
namespace {

class WorldSwitch : public Level {
protected:
    void Begin(const std::string& objects = "") {
        Open("{use: level/checkpoint}, " + objects);
        PlayUntil(HasInput);
        // A further second lets things settle, so that the first press is not refused for a reason
        // the test is not about.
        Play(1);
    }

    // Whether a press of the button changed the world.
    bool Switches() {
        const bool before = Hub().IsOutside;
        Input::Feed(Control::Switch, true);
        // The press is held for one frame and released before the result is read, so the next call
        // counts as a new press. Each call therefore uses up three frames of game time, even when
        // it is refused.
        Step();
        Input::Feed(Control::Switch, false);
        Step(2);
        return Hub().IsOutside != before;
    }
};

TEST_F(WorldSwitch, IntoAWallPutsTheCatBesideItAndNotOnTop) {
    Begin(R"({use: level/worlds, children: [
              {use: level/block, at: [9, 30], with: {width: 3, height: 31, in: inside}}]})");
    PutCat(10);
    EXPECT_TRUE(Switches());
    Play(1);
    // The block exists only inside and is placed at x 9. A cat at 10 would land within it, so it
    // comes out to the left, at floor height and not on top of the block near 30.
    EXPECT_NEAR(Cat().Position().x, 8.4f, 0.3f);
    EXPECT_NEAR(Cat().Position().y, -499.7f, 0.05f);
}

TEST_F(WorldSwitch, MovesCatAndCameraTogetherOnceASecond) {
    Begin();
    // The offset from cat to camera has to survive the switch, or the view would jump.
    const Vec3 view = At("Camera").Position() - Cat().Position();
    EXPECT_TRUE(Switches());
    EXPECT_NEAR(Cat().Position().y, -499.7f, 0.05f);
    EXPECT_LT(glm::distance(At("Camera").Position() - Cat().Position(), view), 0.05f);
    Play(0.8f);
    // The cooldown is one second: a press after 0.8 is refused, and 0.2 later it works.
    EXPECT_FALSE(Switches());
    Play(0.2f);
    EXPECT_TRUE(Switches());
    EXPECT_NEAR(Cat().Position().y, 0.3f, 0.05f);
}

TEST_F(WorldSwitch, WaitsWithItsCooldownWhileThePlayerCannotAct) {
    Begin();
    EXPECT_TRUE(Switches());
    Hub().ShowTimeStart(false);
    Play(2);
    EXPECT_FALSE(Switches());
    Hub().ShowTimeEnd(false);
    // Two seconds have gone by, yet the press is still refused, because the cooldown stood still
    // while the player could not act.
    EXPECT_FALSE(Switches());
    Play(1);
    Hub().Pause();
    EXPECT_FALSE(Switches());
    Hub().Resume();
    Hub()._cameraController->moveCameraByTime(Cat().Position(), 0.3f);
    // A camera move started by the game also blocks the switch until it ends.
    EXPECT_FALSE(Switches());
    Play(0.3f);
    EXPECT_TRUE(Switches());
}

TEST_F(WorldSwitch, TheOldWorldDissolvesFromTheCatOutwards) {
    Begin(
        "{Sprite: {size: 99, color: [1, 0, 0], order: 500}},"
        "{at: [0, -500], Sprite: {size: 99, color: [0, 0, 1], order: 500}}");
    const auto showsOldWorld = [](int x) {
        DrawFrame();
        return Surface::ReadPixels()[(300 * 960 + x) * 3] > 200;
    };
    Switches();
    Play(0.15f);
    // The cat is near the middle of the 960 pixels, so x 560 changes early and x 20, at the edge,
    // is among the last.
    EXPECT_FALSE(showsOldWorld(560));
    EXPECT_TRUE(showsOldWorld(20));
    EXPECT_NEAR(PlayUntil([] { return !Hub().ChangeWorldScript->inSwitch; }), 0.42f, 0.06f);
    EXPECT_FALSE(showsOldWorld(20));
    EXPECT_FALSE(At("GameManager/otherWorld").IsActive());
}

TEST_F(WorldSwitch, ANoSwitchZoneSendsTheCatOutUntilItLeaves) {
    Begin(
        "{use: level/worlds, children: [{use: level/no_switch, at: [20, 0], with: {size: [6, "
        "6]}}]}");
    EXPECT_TRUE(Switches());
    PutCat(20);
    // The zone covers both worlds. A cat inside is sent out without a press, and there the button
    // is refused until it leaves the zone.
    Play(2);
    EXPECT_TRUE(Hub().IsOutside);
    EXPECT_FALSE(Switches());
    PutCat(30);
    Play(1);
    EXPECT_TRUE(Switches());
}

TEST_F(WorldSwitch, IsOnlyAllowedBeyondItsLine) {
    Begin("{use: level/switch_from, at: [20, 0]}");
    EXPECT_FALSE(Switches());
    PutCat(21);
    EXPECT_TRUE(Switches());
}

}  // namespace
}  // namespace talvoro
