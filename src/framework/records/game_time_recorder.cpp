#include "framework/records/game_time_recorder.h"

#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

constexpr float kFirstRecordDelay = 1;
constexpr float kRecordPeriod = 15;

}  // namespace

// Read at creation, so that storing the total in the first frame can't wipe it.
void GameTimeRecorder::OnCreate() {
    PersistentSingleton::OnCreate();
    if (Existing() != this) return;
    TimeSpend = ReadSpendTime();
    Owner().KeepAcrossLoads();
    Owner().name = objectName;
}

// After some hours a float rounds every frame's time the same way, and would drift by minutes.
void GameTimeRecorder::OnTick() {
    if (!IsCountingTime) return;
    const float before = TimeSpend;
    uncounted += Clock::Delta();
    TimeSpend += uncounted;
    uncounted -= TimeSpend - before;
}

void GameTimeRecorder::StartCountingTime() {
    recording.Stop();
    recording = Every(kFirstRecordDelay, kRecordPeriod, [this] { RecordSpendTime(); });
}

void GameTimeRecorder::StopCountingTime() {
    IsCountingTime = false;
    recording.Stop();
}

void GameTimeRecorder::RecordSpendTime() {
    StorageLoadAndSave::SaveGameTimeData({TimeSpend});
}

void GameTimeRecorder::ResetSpendTime() {
    TimeSpend = 0;
    uncounted = 0;
    RecordSpendTime();
}

float GameTimeRecorder::ReadSpendTime() const {
    return StorageLoadAndSave::LoadGameTimeData().time;
}

}  // namespace talvoro
