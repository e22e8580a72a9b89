#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/game/listeners.h"
#include "framework/records/settle_accounts_result.h"
#include "framework/save/save_records.h"

namespace talvoro {

class UiText;

// Times the run through a box and keeps the best time of each difficulty. A death rewinds it to
// the last checkpoint.
class TimeRecord : public Component, public GameManagerListener, public GameManagerRoleListener {
public:
    Ref<UiText> timeUI;  // shown in a challenge run only

    float time = 0;
    float bestTime = 0;  // as it stood before this run; 0 when there is none
    float lastSaveTime = 0;
    bool isPause = true;

    static void Describe(Schema<TimeRecord>& schema);

    void GameStart() override;
    void GameEnd() override { isPause = true; }
    void ShowTimeStart() override { isPause = true; }
    void ShowTimeEnd() override { isPause = false; }
    void OnGameSave() override { lastSaveTime = time; }
    void OnBoxEnd() override;
    void PlayerDead() override { isPause = true; }
    void PlayerRespawn() override { isPause = true; }

    // For an edition with leaderboards.
    void OnSettlement(const SettleAccountsResult& /*result*/, bool /*isBox*/) {}
    void UploadLearderBoard(const std::string& /*key*/, float /*value*/) {}

    void OnStart() override;
    void OnTick() override;

private:
    bool IsHardMode() const { return gameDifficultInfo.difficult == kNormalDifficulty; }
    BoxTimeRecord* FindBest();

    BoxTimeInfo boxTimeInfo;
    std::string scenename;
    GameDifficultInfo gameDifficultInfo;
};

}  // namespace talvoro
