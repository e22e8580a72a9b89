/*
 * Checks facts about the shipped scenes that other code relies on: embers in boxes, load points
 * behind doors, the total of 125, and checkpoints where the cat can stand. The ShippedLevels tests
 * load the scenes one after another or read the collection record. ShippedLevel is parameterised
 * by scene name and plays each puzzle level for minutes, both from its checkpoints and with blind
 * input.
 */
#include "engine/device/input.h"
#include "framework/game/change_scene.h"
#include "framework/game/check_point.h"
#include "framework/game/check_point_control.h"
#include "framework/save/data_store.h"
#include "level/collectibles/collection_element_manager.h"
#include "support/level.h"

namespace talvoro {
namespace {

// What the code takes for granted of the shipped chapters and boxes.
class ShippedLevels : public Level {
protected:
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const char* name : SceneName::kByNumber) {
            if (SceneName::IsLevelOrBox(name)) names.emplace_back(name);
        }
        return names;
    }
    static bool IsBox(const std::string& name) { return name.find("_Box") != std::string::npos; }
};

TEST_F(ShippedLevels, BoxesHaveThreeEmbersAndNeverOverwriteContinue) {
    for (const std::string& name : Names()) {
        if (!IsBox(name)) continue;
        LoadSceneNow(name);
        EXPECT_EQ(Hub().collectionElementManager->allItem.size(), 3) << name;
        for (const auto& point : Hub().checkPointControl->checkPoints()) {
            EXPECT_FALSE(point->isLoadPoint) << name;
        }
    }
}

TEST_F(ShippedLevels, EveryWayIntoAChapterEndsAtALoadPoint) {
    // Filled from all scenes before anything is checked, because a door may lead to a chapter that
    // was loaded earlier in the loop.
    std::map<std::string, std::map<int, std::string>>
        ways;  // by chapter and checkpoint: from where
    for (const std::string& name : Names()) {
        LoadSceneNow(name);
        // The start counts as a way in to checkpoint 0. emplace keeps the first entry for a
        // checkpoint, so when several doors lead there, a failure names one source and not all of
        // them.
        ways[name].emplace(0, "its start");
        for (const Ref<ChangeScene>& door : FindAll<ChangeScene>(Among::All)) {
            ways[SceneName::GetSceneName(door->sceneName)].emplace(door->saveID, name);
        }
    }
    for (const std::string& name : Names()) {
        if (IsBox(name)) continue;
        LoadSceneNow(name);
        const auto& points = Hub().checkPointControl->checkPoints();
        for (const auto& [index, from] : ways[name]) {
            // The range is tested first, so a door with a negative or too large saveID fails the
            // check instead of indexing outside the list. std::ssize is signed, which keeps a
            // negative index comparable.
            EXPECT_TRUE(index >= 0 && index < std::ssize(points) && points[index]->isLoadPoint)
                << name << " checkpoint " << index << ", from " << from;
        }
    }
}

TEST_F(ShippedLevels, TheRecordTheChaptersAndTheLoadScreenAllCount125) {
    using Storage = StorageLoadAndSave;
    CollectionConfig record = Storage::LoadCollectionData();
    EXPECT_EQ(record.allCollectedElementNum, 125);
    const auto count = [&](eSettleAccountsType type, int tab) {
        return Storage::GetItemNumBySettleAccountType(record, type, tab, true, false, true).allNum;
    };
    int tab = 0;
    // The chapters sit on tabs 1 to 5, and 25 + 30 + 30 + 35 + 5 = 125. The load screen divides
    // the same total over tabs 2 to 13, so a change to either division must keep both sums.
    for (const int points : {25, 30, 30, 35, 5}) {
        EXPECT_EQ(count(eSettleAccountsType::Chapter, ++tab), points) << tab;
    }
    int onLoadScreen = 0;
    for (tab = 2; tab <= 13; ++tab) onLoadScreen += count(eSettleAccountsType::LoadPoint, tab);
    EXPECT_EQ(onLoadScreen, 125);
}

// One test for each level that is played for its own sake, so that they run side by side.
class ShippedLevel : public Level, public ::testing::WithParamInterface<std::string> {
protected:
    static void OpenAt(int checkpoint) {
        // Must come before the load, so that the scene starts at this checkpoint.
        StorageLoadAndSave::SetNextSaveID(GetParam(), checkpoint);
        LoadSceneNow(GetParam());
    }
    // Waits up to a minute for control, then leaves the cat alone for 240 steps, about four
    // seconds, so that a hazard in reach of the checkpoint has time to strike. A failed ASSERT
    // leaves this helper but not the test that called it.
    void ExpectSafeWithControl() {
        PlayUntil([] { return HasInput() && Hub().gameState == GameManager::GameState::Running; },
                  60);
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            ASSERT_FALSE(Hub().playerIsDead);
        }
        EXPECT_EQ(Cat().state, RoleState::Grounded);
        EXPECT_NEAR(Cat().Position().x, Hub().CurCheckPoint->Position().x, 2.5f);
    }
};

TEST_P(ShippedLevel, EveryCheckpointIsSafeAlsoAfterADeath) {
    DataStore::Write(SaveKey::GameDifficult, GameDifficultInfo{kNormalDifficulty});
    // The number of checkpoints is known only after a level is loaded. count starts at 1 to let
    // the first round run, and that round puts in the real size.
    for (int index = 0, count = 1; index < count; ++index) {
        SCOPED_TRACE(index);
        OpenAt(index);
        count = static_cast<int>(Hub().checkPointControl->checkPoints().size());
        ExpectSafeWithControl();
        Hub().KillPlayer();
        PlayUntil([] { return !Hub().playerIsDead; });
        ExpectSafeWithControl();
        // The cat must come back at the point it was opened at; a neighbouring checkpoint that
        // took over would show here.
        EXPECT_EQ(Hub().CurCheckPoint->PointIndex, index);
    }
}

TEST_P(ShippedLevel, HoldingRightAndJumpingNeverReachesTheExit) {
    OpenAt(0);
    const auto doors = FindAll<ChangeScene>();
    Input::Feed(Control::Right, true);
    for (int frame = 0; frame < 60 * 120; ++frame) {
        // Jump is held for 24 steps out of 31 during the first 70 seconds and out of 47 for the
        // remaining 50, so that the result does not hang on one rhythm of jumping.
        Input::Feed(Control::Jump, frame % (frame < 60 * 70 ? 31 : 47) < 24);
        Step();
        // A door that is gone or no longer active counts as reached. Checking in each step stops
        // the test before a change of scene can confuse it.
        ASSERT_TRUE(std::ranges::all_of(doors, [](auto door) { return door && door->isActive; }));
    }
}

std::vector<std::string> PuzzleLevels() {
    std::vector<std::string> names;
    // Copying into a std::string makes the comparison with Level5 one of text and not of
    // addresses.
    for (const std::string name : SceneName::kByNumber) {
        if (name.starts_with("Level") && name != SceneName::Level5) names.push_back(name);
    }
    return names;
}
// The scene name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, ShippedLevel, ::testing::ValuesIn(PuzzleLevels()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace talvoro
