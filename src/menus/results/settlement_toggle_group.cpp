#include "menus/results/settlement_toggle_group.h"

#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"

namespace talvoro {

void SettlementToggleGroup::Settlement() {
    AudioManager& audio = AudioManager::Instance();
    audio.StopAudioClip(audio.GetMainBGMusic(), true);
    audio.PlayClearanceBGM(Owner(), 0, 1);

    bool changeScene = false;
    while (settlementIndex < std::ssize(resultList)) {
        changeScene = resultList[settlementIndex++].changeScene;
    }
    if (changeScene) Run(Loading());
}

Sequence SettlementToggleGroup::Loading() {
    GameManager::Instance().ShowBlackScreen();
    co_await Seconds(0.2f);
    GameManager::Instance().LoadSceneByName(SceneName::Loading);
}

}  // namespace talvoro
