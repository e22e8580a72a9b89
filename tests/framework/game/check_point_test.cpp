/*
 * Opens levels with checkpoints and checks where the cat appears, what is saved, which lanterns
 * burn, and what a death restores. Checkpoints are numbered by their x position, so in the row of
 * five, number n stands at 10 * n. Touching one is done by moving the cat with PutCat. Saved
 * progress goes through StorageLoadAndSave, which the first test fills before it opens the level.
 */
#include "framework/game/check_point.h"

#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "support/level.h"

namespace talvoro {
namespace {

using CheckPoints = Level;

// Written out of order: they are numbered along x.
constexpr auto kFive =
    "{use: level/checkpoint, with: {load: true},"
    " each: [[30, 0], [0, 0], [40, 0], [10, 0], [20, 0]]}";

TEST_F(CheckPoints, TheSpawnFollowsTheHandOffThenTheSave) {
    const struct {
        const char* nextScene;
        int nextID;
        CheckpointInfo saved;
        int spawn;
    } cases[] = {
        {"Level2", 3, {1, "Level2", {}}, 3},
        {"Level2", -4, {1, "Level2", {}}, 0},
        {"Level2", 7, {0, "Level1", {{"Level2", 2}, {"Level2", 5}, {"Level1", 4}}}, 2},
        {"MainMenu", 3, {4, "Level2", {}}, 4},
        {"MainMenu", 3, {4, "Level1", {}}, 0},
        {"MainMenu", 0, {2147483647, "Level2", {{"Level2", -9}}}, 0},
        {"MainMenu", 0, {3, "../scenes/Level2", {}}, 0},
    };
    for (const auto& one : cases) {
        StorageLoadAndSave::SetNextSaveID(one.nextScene, one.nextID);
        StorageLoadAndSave::SaveCheckPointData(one.saved);
        Open(kFive, "sceneNum: 9", "Level2");
        EXPECT_EQ(Cat().Position().x, one.spawn * 10) << "case " << &one - cases;
    }
}

TEST_F(CheckPoints, ALevelWithoutOneIsRefused) {
    EXPECT_THROW(Open("{name: Nothing}"), ContentError);
}

TEST_F(CheckPoints, OnlyLoadPointsSaveAndEachIsListedOnce) {
    Open(std::string(kFive) + ", {use: level/checkpoint, at: [50, 0]}", "sceneNum: 9", "Level2");
    // The last checkpoint, at 50, becomes the current one but has no load flag, so the save stays
    // at number 2. The list holds 0 from the start, then 2 and 1; the second visit to 20 adds
    // nothing.
    for (const float x : {20, 10, 20, 50}) PutCat(x);
    EXPECT_EQ(Hub().CurCheckPoint->PointIndex, 5);
    const CheckpointInfo saved = StorageLoadAndSave::LoadCheckPointData();
    EXPECT_EQ(saved.currentSaveSceneName, "Level2");
    EXPECT_EQ(saved.currentSaveID, 2);
    EXPECT_EQ(saved.saveIDData.size(), 3);
}

TEST_F(CheckPoints, OneTouchedFromInsideLightsUpInBothWorldsAndTheOldOneGoesOut) {
    Open("{use: level/checkpoint, name: Old}, {use: level/checkpoint, name: New, at: [10, 0]}");
    const auto light = [](const std::string& path) {
        return At<Sprite>(path).material->GetFloat("_Alpha");
    };
    Play(1);
    EXPECT_EQ(light("Old/CheckPoint_after/lantern/Disc"), 1);
    EXPECT_EQ(light("New/CheckPoint_after/lantern/Disc"), 0);
    // The touch happens while the game is in the inside world, yet the outside lantern has to
    // light as well.
    Hub().IsOutside = false;
    PutCat(10);
    Play(1);
    EXPECT_EQ(light("Old/CheckPoint_after/lantern/Disc"), 0);
    EXPECT_EQ(light("New/CheckPoint_after/lantern/Disc"), 1);
    EXPECT_EQ(light("New/CheckPoint_after_inside/lantern/Disc (1)"), 1);
}

TEST_F(CheckPoints, ADeathRebuildsTheSectionInBothWorldsForEveryCheckpointThatSharesIt) {
    Open(
        "{use: level/checkpoint, with: {rebuilds: Rocks}, each: [[0, 0], [10, 0]]},"
        "{use: level/section, name: Rocks, children: [{name: rock, at: [20, 5]}]}");
    // Both checkpoints share the section, and the third round goes back to the first, so a section
    // that has been rebuilt must be able to be rebuilt again.
    for (const float x : {0, 10, 0}) {
        PutCat(x);
        // One rock is moved and the other destroyed, so the rebuild has to both reset and
        // recreate.
        At("Rocks/Outside/rock").SetPosition({25, 0, 0});
        At("Rocks/Inside/rock").Destroy();
        Hub().KillPlayer();
        Play(0.95f);
        // The moved rock is still in its wrong place at 0.95 seconds, so the player does not see
        // it jump back before the screen has faded.
        EXPECT_EQ(At("Rocks/Outside/rock").Position().y, 0) << "rebuilt before the fade";
        PlayUntil([] { return !Hub().playerIsDead; });
        EXPECT_EQ(At("Rocks/Outside/rock").Position(), Vec3(20, 5, 0));
        EXPECT_EQ(At("Rocks/Inside/rock").Position(), Vec3(20, -495, 0));
    }
}

}  // namespace
}  // namespace talvoro
