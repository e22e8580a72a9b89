/*
 * Walks the cat into doors and checks where they lead, what they settle in the stored collection
 * record and whether a results screen holds them up. OpenWithDoor builds a level with its door at
 * x = 20 and waits for the input; PutCat then sets off the triggers by position, and
 * PlayUntilScene follows the change through the Loading scene. The next scene and the collection
 * record are kept in StorageLoadAndSave, so they can be read after the level has gone. A last
 * test, which needs no level, checks the resolution picked for a display.
 */
#include "engine/device/input.h"
#include "framework/game/change_scene.h"
#include "framework/game/check_point.h"
#include "framework/game/game_init.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settlement_control.h"
#include "menus/results/settlement_toggle_group.h"
#include "support/level.h"

namespace talvoro {
namespace {

class SceneFlow : public Level {
protected:
    // The door text is pasted into an open map after its position, so it holds keys without outer
    // braces. Further entries in `more` must begin with a comma, since they follow the last entry
    // of the list.
    void OpenWithDoor(const std::string& door, const std::string& more = "",
                      const std::string& rig = "sceneNum: 9") {
        Open("{use: level/checkpoint}, {use: level/worlds, children: [{at: [20, 0], " + door +
                 "}]}" + more,
             rig);
        PlayUntil(HasInput);
    }
    // Returns the time waited, with 6 s as the limit.
    float PlayUntilScene(const std::string& name) {
        return PlayUntil([&] { return ActiveScene().Name() == name; }, 6);
    }
    // Holds the control for one frame, then runs two more after the release, so that a press which
    // has to wait for a physics step can still take effect.
    void Tap(Control control) {
        Input::Feed(control, true);
        Step();
        Input::Feed(control, false);
        Step(2);
    }
};

TEST_F(SceneFlow, AnExitLeadsThroughLoadingToItsCheckpoint) {
    OpenWithDoor("use: level/exit, with: {to: Level1_Box1, checkpoint: 1, results: false}");
    PutCat(20);
    PlayUntilScene("Loading");
    // Counted from the moment Loading became the active scene, so this is the length of the
    // loading screen alone.
    EXPECT_NEAR(PlayUntilScene("Level1_Box1"), 1.5f, 0.2f);
    EXPECT_EQ(Hub().CurCheckPoint->PointIndex, 1);
}

TEST_F(SceneFlow, AChallengeRunEndsInTheMenu) {
    StorageLoadAndSave::isChallenge = true;
    OpenWithDoor("use: level/exit, with: {to: Level2, checkpoint: 4, results: false}");
    PutCat(20);
    // The door names Level2 and checkpoint 4, but the challenge flag overrides both with the menu
    // and 0.
    PlayUntil([] { return StorageLoadAndSave::nextSceneName == "MainMenu"; }, 3);
    EXPECT_EQ(StorageLoadAndSave::nextSaveID, 0);
}

// At 60 frames a second, one frame in six has no physics step.
TEST_F(SceneFlow, ABoxDoorTakesAPressOnAnyFrameButOnlyFromTheGroundBeforeIt) {
    for (int delay = 0; delay < 6; ++delay) {
        OpenWithDoor("use: level/box_door, with: {to: Level1_Box1}");
        const ChangeScene& door = At<ChangeScene>("Outside/BoxDoor");
        PutCat(20);
        // Moves away again at once: having been at the door before must not let a press from x =
        // 30 open it.
        PutCat(30);
        Tap(Control::Interact);
        PutCat(20);
        // The jump puts the cat in the air before the door, where the press must be refused. The
        // wait after it lets the cat land, so that the last press comes from the ground.
        Tap(Control::Jump);
        Tap(Control::Interact);
        Play(1.5f);
        EXPECT_TRUE(door.isActive);
        while (Clock::Frame() % 6 != delay) Step();
        Tap(Control::Interact);
        // isActive drops when the door is used, so it tells an accepted press from a refused one.
        EXPECT_FALSE(door.isActive) << delay;
    }
}

TEST_F(SceneFlow, ASettlementDoorMarksTheLevelsOwnRecordAndNeedsNoResultsScreen) {
    StorageLoadAndSave::SaveCollectionData({
        .sceneCollectionData = {{9, 0, 0, "Level1", {{"901", 1}, {"902"}}}},
        .settleAccountsData = {{eSettleAccountsType::Chapter, 9, 902, 9}},
    });
    OpenWithDoor(
        "use: level/exit, with: {to: Level1_Box1, closes: 9, results: false},"
        " ChangeScene: {needSettlement: true}");
    PutCat(20);
    PlayUntil([] { return StorageLoadAndSave::nextSceneName == "Level1_Box1"; }, 3);
    // Collected after the door has queued the next scene but before the level is left. The pick-up
    // must still be stored, and the mark that the door set on 901 must survive it.
    Hub().collectionElementManager->CollectElement("902");
    PlayUntilScene("Loading");
    const auto items =
        StorageLoadAndSave::LoadCollectionData().sceneCollectionData[0].collectionData;
    EXPECT_EQ(items[0].isSettlemented, 1);
    EXPECT_EQ(items[1].isEat, 1);
}

// Nothing is queued by a results door outside a box and without a chapter to close, nor by one
// that follows a result shown earlier in the scene: it leaves as a plain door does.
TEST_F(SceneFlow, AResultsDoorWithNothingToShowStillLeaves) {
    for (const bool shownBefore : {false, true}) {
        OpenWithDoor(
            "use: level/exit, with: {to: Level1_Box1}",
            shownBefore ? ", {use: level/settlement, at: [10, 0], with: {closes: 9}}" : "");
        if (shownBefore) {
            // The earlier result takes the input away, and closing it gives the input back. Both
            // are asserted, as the door would otherwise be tried without a result having been
            // shown.
            PutCat(10);
            ASSERT_FALSE(HasInput());
            At<SettlementToggleGroup>("/Results").Close();
            ASSERT_TRUE(HasInput());
        }
        PutCat(20);
        PlayUntilScene("Loading");
        EXPECT_EQ(StorageLoadAndSave::nextSceneName, "Level1_Box1");
    }
}

// A level may do without its register of collectibles: what is stored is counted and settled.
TEST_F(SceneFlow, WithoutTheLevelsRegisterTheStoredRecordIsSettled) {
    // `settlesAt` is the x that brings up the results: a separate settlement at 10 in the first
    // case, the exit itself at 20 in the second. An empty `more` means there is no tally to check.
    struct Case {
        const char* door;
        const char* more;
        float settlesAt;
    } const cases[] = {
        {"use: level/exit, with: {to: Level1_Box1}",
         ", {use: level/settlement, at: [10, 0], with: {closes: 9}}, {name: Tally, at: [5, 0], "
         "BoxVolume: {size: 2, isTrigger: true}, SettlementControl: {settleAccountItem: "
         "/Settlement}}",
         10},
        {"use: level/exit, with: {to: Level1_Box1, closes: 9}", "", 20},
    };
    for (const Case& one : cases) {
        StorageLoadAndSave::SaveCollectionData({
            .sceneCollectionData = {{9, 0, 0, "Level1", {{"901", 1}, {"902"}}}},
            .settleAccountsData = {{eSettleAccountsType::Chapter, 9, 902, 9}},
        });
        // The rig's hub, less the register.
        OpenWithDoor(one.door, one.more,
                     "sceneNum: 9}, ./GameManager: {CollectionElementManager: none");
        ASSERT_FALSE(Hub().collectionElementManager);
        if (one.more[0]) {
            PutCat(5);
            Step(2);
            // Two items are stored, 901 and 902. Only 901 is collected and it is not settled yet,
            // which gives 2, 1 and 1.
            EXPECT_EQ(At<SettlementControl>("/Tally").result,
                      (SettleAccountsResult{.allNum = 2, .alreadyNum = 1, .unSettledNum = 1}));
        }
        PutCat(one.settlesAt);
        const SettlementToggleGroup& screen = At<SettlementToggleGroup>("/Results");
        PlayUntil([&] { return screen.settlementCanvas->IsActive(); }, 3);
        EXPECT_EQ(screen.maxLevelElementNum, 2);
        EXPECT_EQ(StorageLoadAndSave::LoadCollectionData()
                      .sceneCollectionData[0]
                      .collectionData[0]
                      .isSettlemented,
                  1);
    }
}

TEST(GameInit, PicksTheResolutionByTheDisplaysShape) {
    using Size = std::optional<PixelSize>;
    // Width over height decides. 2080x1000 is 2.08 and gets the 2:1 size 1080x540, though it is no
    // exact match, while 2.37 and 1.33 lie too far out and get no size.
    const std::pair<PixelSize, Size> cases[] = {
        {{1920, 1200}, PixelSize{960, 600}},  {{1920, 1080}, PixelSize{960, 540}},
        {{2080, 1000}, PixelSize{1080, 540}}, {{2340, 1080}, PixelSize{1170, 540}},
        {{2560, 1080}, std::nullopt},         {{1024, 768}, std::nullopt},
    };
    for (const auto& [display, size] : cases) {
        EXPECT_EQ(GameInit::ResolutionFor(display), size) << display.width;
    }
}

}  // namespace
}  // namespace talvoro
