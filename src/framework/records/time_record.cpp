/*
 * Times the play of a scene and keeps the best time per scene name, in separate lists for hard
 * mode and the rest. OnStart loads the list and joins the game's listeners, GameStart sets the
 * clock going, OnTick advances it and OnBoxEnd stops it and saves.
 */
#include "framework/records/time_record.h"

#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/game/game_manager.h"
#include "framework/game/time_util.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {

void TimeRecord::Describe(Schema<TimeRecord>& schema) {
    schema.Field("timeUI", &TimeRecord::timeUI);
}

void TimeRecord::OnStart() {
    isPause = true;
    time = 0;
    gameDifficultInfo = {StorageLoadAndSave::LoadDifficulty(kNormalDifficulty)};
    scenename = ActiveScene().Name();
    boxTimeInfo = StorageLoadAndSave::LoadBoxTimeRecord(IsHardMode());
    // FindBest searches boxTimeInfo for scenename, so both must be set by now.
    const BoxTimeRecord* best = FindBest();
    bestTime = best ? best->time : 0;

    GameManager::Instance().AddGameManagerListener(this);
    GameManager::Instance().AddRoleListener(this);
    if (StorageLoadAndSave::isChallenge && timeUI) timeUI->Owner().SetActive(true);
}

void TimeRecord::OnTick() {
    if (isPause) return;
    time += Clock::Delta();
    if (StorageLoadAndSave::isChallenge && timeUI) timeUI->text = TimeUtil::SecToTime(time);
}

void TimeRecord::GameStart() {
    isPause = false;
    // Goes on from the saved time, not from zero.
    time = lastSaveTime;
}

void TimeRecord::OnBoxEnd() {
    isPause = true;
    if (BoxTimeRecord* best = FindBest()) {
        // The lower time is the better, so a slower run leaves the record alone.
        best->time = std::min(best->time, time);
    } else {
        boxTimeInfo.boxRecordList.push_back({scenename, time});
    }
    StorageLoadAndSave::SaveBoxTimeRecordData(boxTimeInfo, IsHardMode());
}

// The pointer leads into boxRecordList and is no longer valid once a record is added.
BoxTimeRecord* TimeRecord::FindBest() {
    auto& records = boxTimeInfo.boxRecordList;
    const auto found = std::ranges::find(records, scenename, &BoxTimeRecord::boxName);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace talvoro
