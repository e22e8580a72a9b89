#pragma once

#include <string>

#include "framework/game/persistent_singleton.h"

namespace talvoro {

// The total play time of the save. It outlives scenes, and a crash loses 15 s of it at most.
class GameTimeRecorder : public PersistentSingleton<GameTimeRecorder> {
public:
    std::string objectName = "GameTimeRecorder";
    float TimeSpend = 0;  // seconds
    bool IsCountingTime = false;

    // Begins to store the total regularly. Whether it grows is up to `IsCountingTime`.
    void StartCountingTime();
    void StopCountingTime();

    void RecordSpendTime();
    void ResetSpendTime();
    float ReadSpendTime() const;  // as last stored
    float ReadCurrentSpendTime() const { return TimeSpend; }

    void OnCreate() override;
    void OnTick() override;
    void OnQuit() override { RecordSpendTime(); }

private:
    Task recording;
    float uncounted = 0;  // what rounding has left out of the total so far
};

}  // namespace talvoro
