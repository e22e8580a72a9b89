/*
 * Loads and saves the player's progress through DataStore, one key to a record, and holds the
 * scene and load point to go to next. Most loads fall back to a fresh record. The collection
 * record is the exception: while it is still the file's, it is merged into the baked one, and
 * after a write this session it is read back directly.
 */
#include "framework/save/storage_load_and_save.h"

#include <algorithm>

#include "framework/game/scene_name.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/data_store.h"

namespace talvoro {
namespace {

// Each difficulty has its own list of best times; TimeRecord counts kNormalDifficulty as hard.
std::string_view BoxTimeKey(bool isHardMode) {
    return isHardMode ? SaveKey::BoxTimeRecord : SaveKey::BoxTimeRecord_EASY;
}

std::optional<CollectionConfig> DefaultCollection() {
    auto asset = CollectionElementConfigAsset::Load();
    if (!asset) return std::nullopt;
    return std::move(asset->collectionConfig);
}

// Clears the player's marks but keeps the scenes, boxes and item IDs, which later loads and counts
// go by.
void ForgetCollected(CollectionConfig& config) {
    for (SceneItemInfo& entry : config.sceneCollectionData) {
        entry.boxIsPassed = 0;
        for (CollectionItem& item : entry.collectionData) {
            item.isEat = 0;
            item.isSettlemented = 0;
        }
    }
}

}  // namespace

void StorageLoadAndSave::SetNextSaveID(std::string sceneName, int saveID) {
    nextSceneName = std::move(sceneName);
    nextSaveID = saveID;
}

std::string StorageLoadAndSave::GetNextSceneName() {
    // GameStart stands in until a scene has been handed over.
    return nextSceneName.empty() ? SceneName::GameStart : nextSceneName;
}

void StorageLoadAndSave::InitGame() {
    SetNextSaveID(SceneName::Level1, 0);
    GameTimeRecorder::Instance().ResetSpendTime();
    SaveDeathCountData({});
    SaveCheckPointData({});
    SaveBoxTimeRecordData({}, false);
    SaveBoxTimeRecordData({}, true);

    // Loaded rather than built empty, because the list of scenes and items has to survive a new
    // game.
    CollectionConfig collection = LoadCollectionData();
    ForgetCollected(collection);
    SaveCollectionData(collection);

    DataStore::Write(SaveKey::CutScene, CutSceneStateConfig{});
}

CheckpointInfo StorageLoadAndSave::LoadCheckPointData() {
    return DataStore::ReadOrNew<CheckpointInfo>(SaveKey::CheckPointInfo);
}
void StorageLoadAndSave::SaveCheckPointData(const CheckpointInfo& info) {
    DataStore::Write(SaveKey::CheckPointInfo, info);
}

// What this session wrote is the game's own. A file is outside input: it is read against the
// scenes, and its totals are counted again.
CollectionConfig StorageLoadAndSave::LoadCollectionData() {
    const std::string_view key = SaveKey::CollectionInfo;
    auto known = DefaultCollection();
    if (known && DataStore::IsAsStored(key)) {
        const auto& text = DataStore::Text(key);
        CollectionConfig read = ReadCollection(text.value_or(""), std::move(*known));
        // Merging leaves both totals as the baked record has them, so they are counted only once
        // the items carry the player's state.
        read.allCollectedElementNum = GetAllCollectionNum(read);
        read.alreadyCollectedElementNum = GetAlreadyGetNum(read);
        return read;
    }
    // Reached when this session has written the record, or when there is no baked one to read it
    // against. `known` is still whole here, as the branch that moves from it returns.
    auto stored = DataStore::Read<CollectionConfig>(key);
    if (!stored) return known.value_or(CollectionConfig{});
    return std::move(*stored);
}

void StorageLoadAndSave::SaveCollectionData(const CollectionConfig& config) {
    DataStore::Write(SaveKey::CollectionInfo, config);
}
BoxTimeInfo StorageLoadAndSave::LoadBoxTimeRecord(bool isHardMode) {
    return DataStore::ReadOrNew<BoxTimeInfo>(BoxTimeKey(isHardMode));
}
void StorageLoadAndSave::SaveBoxTimeRecordData(const BoxTimeInfo& boxTimeInfo, bool isHardMode) {
    DataStore::Write(BoxTimeKey(isHardMode), boxTimeInfo);
}
GameTimeInfo StorageLoadAndSave::LoadGameTimeData() {
    return DataStore::ReadOrNew<GameTimeInfo>(SaveKey::GameTimeInfo);
}
void StorageLoadAndSave::SaveGameTimeData(const GameTimeInfo& info) {
    DataStore::Write(SaveKey::GameTimeInfo, info);
}
DeathCountInfo StorageLoadAndSave::LoadDeathCountData() {
    return DataStore::ReadOrNew<DeathCountInfo>(SaveKey::DeathCountInfo);
}
void StorageLoadAndSave::SaveDeathCountData(const DeathCountInfo& info) {
    DataStore::Write(SaveKey::DeathCountInfo, info);
}

int StorageLoadAndSave::LoadDifficulty(int fallback) {
    // A stored 8 or 9 is returned; a 7 fails the record's check, reads as no record and gives
    // `fallback`. ReadOrNew would give 0 there, which is neither difficulty.
    const auto stored = DataStore::Read<GameDifficultInfo>(SaveKey::GameDifficult);
    return stored ? stored->difficult : fallback;
}

}  // namespace talvoro
