/*
 * Plays gates and triggers in a level with two worlds: prompts, teleports, rune doors, bridges,
 * dark zones and floods. OpenWith places the mechanic under both worlds and waits for control,
 * after which a test moves the cat or presses keys and checks the result. Many checks look at the
 * outside and the inside copy alike, as a mechanic set off in one world has to change the other
 * too. The inside copy lies 500 lower.
 */
#include "engine/device/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "level/gates/distance_trigger.h"
#include "support/level.h"

namespace talvoro {
namespace {

// Counts how often the trigger's action is called, which makes a press that should be ignored
// visible. It must be registered before the level text can name it.
class Bell : public DistanceTrigger {
public:
    int rung = 0;
    void OnDialogue() override { ++rung; }
};

class GateTest : public Level {
protected:
    void OpenWith(const std::string& mechanic) {
        Open("{use: level/checkpoint}, {use: level/worlds, children: [" + mechanic + "]}");
        PlayUntil(HasInput);
    }

    // The key is held for one step and released for another, so that each call is one full press
    // and the next starts from a released key.
    void Press(Control control) {
        Input::Feed(control, true);
        Step();
        Input::Feed(control, false);
        Step();
    }

    static float Alpha(const std::string& sprite) { return At<Sprite>(sprite).color.a; }
};

TEST_F(GateTest, APromptShowsInRangeAndOnlyThereTheButtonWorks) {
    Register<Bell>();
    OpenWith(
        "{name: bell, at: [10, 0], Bell: {notice: ./notice}, children: [{use: spirits/prompt}]}");
    // The rings add up over the three places. Out of range at 5 nothing happens, at 9 the notice
    // shows and the press counts, and at 13 the notice is gone and the count stays at 1.
    for (const auto& [x, alpha, rung] : {std::tuple(5, 0, 0), {9, 1, 1}, {13, 0, 1}}) {
        PutCat(static_cast<float>(x));
        Play(0.5f);
        Press(Control::Interact);
        EXPECT_EQ(Alpha("Outside/bell/notice"), alpha) << x;
        EXPECT_EQ(At<Bell>("Outside/bell").rung, rung) << x;
    }
}

TEST_F(GateTest, ATeleportCarriesTheCatAndItsEmberAndDoesNotBounceBack) {
    OpenWith(R"({use: gates/portals, at: [10, 0], with: {to: [50, 0]}},
                {use: level/ember, at: [9, 0.6]})");
    Input::Feed(Control::Right, true);
    PlayUntil([] { return Hub().playerIsBusy; }, 3);
    Input::Feed(Control::Right, false);
    EXPECT_NEAR(PlayUntil(HasInput, 1), 0.7f, 0.04f);
    // No key is held during these 3 seconds, so a door that took the cat straight back would show
    // in its position.
    Play(3);
    EXPECT_GT(Cat().Position().x, 61);
    EXPECT_FALSE(At("ember/item").IsActive());
    EXPECT_GT(At("ember/item").Position().x, 55) << "it flew in beyond the door";

    // Walking left into the far door must still bring the cat home, so the way back is not blocked
    // for good.
    Input::Feed(Control::Left, true);
    PlayUntil([] { return Cat().Position().x < 11; }, 2);
}

TEST_F(GateTest, ARuneOpensItsDoorInBothWorldsAndGivesTheInputBack) {
    OpenWith(R"({use: gates/rune_door, at: [10, 0], with: {rune: [-4, 0]},
                 ./Outside/stele: {RuneActiveControl: {duration: 0}}})");
    // The rune stands 4 to the left of the door's place at 10, which is where the cat is put.
    PutCat(6);
    EXPECT_NEAR(PlayUntil(HasInput, 6), 5, 0.1f);
    EXPECT_EQ(Alpha("Outside/stele/rune"), 1);
    EXPECT_NEAR(At("Inside/door").Position().y, -496.5f, 0.1f);
}

TEST_F(GateTest, ABridgeSlidesInOnceForBothWorlds) {
    OpenWith(R"({use: gates/bridge, at: [10, 4], with: {rune: [-4, -4], from: [0, 5]},
                 ./Outside/stele: {BridgeMovingTrigger: {duration: 0}}})");
    PutCat(6);
    Play(1);
    // The switch comes while the board is still on its way. Both copies must arrive all the same,
    // at 4 outside and 4 - 500 = -496 inside.
    Press(Control::Switch);
    Play(3);
    EXPECT_EQ(Alpha("Outside/stele/rune"), 1);
    EXPECT_NEAR(At("Outside/board").Position().y, 4, 0.01f);
    EXPECT_NEAR(At("Inside/board").Position().y, -496, 0.01f);
}

TEST_F(GateTest, ADarkZoneFollowsItsDoorAndTheDoorKillsOnlyFromAbove) {
    OpenWith(R"({use: gates/cycling_door, name: A, at: [15, 0], with: {starts: false}},
                {use: gates/dark_zone, at: [10, 0], with: {size: [10, 6], doors: [Outside/A, Inside/A]}})");
    PutCat(11);
    Play(0.8f);
    EXPECT_EQ(Alpha("dark_zone/dark"), 1);
    Input::Feed(Control::Right, true);
    Play(1.1f);
    Input::Feed(Control::Right, false);
    // The door at 15 is shut and stops the running cat short of it without harm. Only later, when
    // the cat is put right under it, does its fall kill.
    EXPECT_LT(Cat().Position().x, 14.5f);
    PlayUntil([] { return Alpha("dark_zone/dark") == 0; }, 1.2f);
    EXPECT_FALSE(Hub().playerIsDead);
    PutCat(15);
    PlayUntil([] { return Hub().playerIsDead; }, 2.5f);
}

TEST_F(GateTest, AFloodRaisesItsRaftsOnce) {
    OpenWith(R"({use: gates/flood, at: [20, 1], with: {width: 12, wakes: [-10, -1],
                 rafts: [{name: raft, with: {path: [[4, 0]]}}]}})");
    // The cat passes the waking point at 20 - 10 = 10 twice. A flood that started again would not
    // end at these heights, with the water inside at -494.5 and the raft outside at 5.5.
    for (const float x : {10, 0, 10}) PutCat(x);
    Play(6);
    EXPECT_NEAR(At("flood/Inside/water").Position().y, -494.5f, 0.01f);
    EXPECT_NEAR(At("Outside/water/raft").Position().y, 5.5f, 0.01f);
}

}  // namespace
}  // namespace talvoro
