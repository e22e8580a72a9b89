#pragma once

#include <string>
#include <vector>

#include "framework/records/settle_accounts_result.h"
#include "framework/save/collection_config.h"
#include "framework/save/save_records.h"

namespace talvoro {

// The player's progress: loading and saving it, counting it, and handing it from scene to scene.
class StorageLoadAndSave {
public:
    static constexpr int boxRewardNum = 2;          // collectibles that passing a box is worth
    static constexpr int saveSpiritConversion = 4;  // collectibles to a spirit at the ending

    // The hand-off: set by the scene being left, read by "Loading" and the next level.
    static inline bool isChallenge = false;
    static inline std::string nextSceneName;
    static inline int nextSaveID = 0;

    static void SetNextSaveID(std::string sceneName, int saveID);
    static int GetNextSaveID() { return nextSaveID; }
    static std::string GetNextSceneName();

    // A new game. Skins, comics, language, difficulty and the completion flag are kept.
    static void InitGame();

    // Each load gives the stored record, or else the default one.
    static CheckpointInfo LoadCheckPointData();
    static void SaveCheckPointData(const CheckpointInfo& info);
    static CollectionConfig LoadCollectionData();
    static void SaveCollectionData(const CollectionConfig& config);
    static BoxTimeInfo LoadBoxTimeRecord(bool isHardMode);
    static void SaveBoxTimeRecordData(const BoxTimeInfo& boxTimeInfo, bool isHardMode);
    static GameTimeInfo LoadGameTimeData();
    static void SaveGameTimeData(const GameTimeInfo& info);
    static DeathCountInfo LoadDeathCountData();
    static void SaveDeathCountData(const DeathCountInfo& info);
    static int LoadDifficulty(int fallback);

    // Counting. `calReward` adds what the boxes themselves are worth to their items.
    static int GetAllCollectionNum(const CollectionConfig& config);
    static int GetAlreadyGetNum(const CollectionConfig& config);
    static SettleAccountsResult GetItemNumBySceneNum(const CollectionConfig& config, int sceneNum,
                                                     bool calReward);
    static SettleAccountsResult GetItemNumByBoxNum(const CollectionConfig& config, int sceneNum,
                                                   int boxID, bool calReward);

    // The stretch that ends at point `index` of its type: from the point before when
    // `onlyCurPoint`, else from the start of the game. `settle` marks what it counts as settled.
    static SettleAccountsResult GetItemNumBySettleAccountType(CollectionConfig& config,
                                                              eSettleAccountsType type, int index,
                                                              bool onlyCurPoint, bool settle,
                                                              bool calReward);

    // False when there is no such box. Saving the record is up to the caller.
    static bool SetBoxIsPassed(CollectionConfig& config, int sceneNum, int boxID, int isPassed);

    // The boxes by scene, then by number.
    static std::vector<SceneItemInfo> GetBoxList(const CollectionConfig& config);
};

}  // namespace talvoro
