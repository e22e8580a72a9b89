/*
 * Settles the records of a finished run, then reveals the totals and credits once startCal is
 * raised. OnStart copies the play time and death count into public fields, which
 * EndingSceneSettleUI reads in its own OnStart. CheckAchievement starts at once and judges those
 * copies, so the seconds it waits don't count.
 */
#include "story/ending/ending_scene.h"

#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "framework/records/achievement_manager.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element_manager.h"

namespace talvoro {

void EndingScene::Describe(Schema<EndingScene>& schema) {
    schema.Field("collManager", &EndingScene::collManager);
    schema.Field("settleUI", &EndingScene::settleUI);
    schema.Field("nameListUI", &EndingScene::nameListUI);
    schema.Field("settleUIChild", &EndingScene::settleUIChild);
    schema.Field("UIFadeTime", &EndingScene::UIFadeTime);
    schema.Field("startCal", &EndingScene::startCal);
}

void EndingScene::OnStart() {
    if (collManager) collManager->Init();
    if (nameListUI) nameListUI->SetActive(false);
    spendTime = GameTimeRecorder::Instance().TimeSpend;
    deathCount = StorageLoadAndSave::LoadDeathCountData().count;
    Run(CheckAchievement());
}

void EndingScene::OnTick() {
    // The exchange clears the flag as it reads it, so one raise starts one sequence.
    if (std::exchange(startCal, false)) Run(ShowFinal());
}

Sequence EndingScene::CheckAchievement() {
    co_await Seconds(1);
    AchievementManager::Instance().CheckPassTimeAchievement(spendTime);
    GameTimeRecorder::Instance().IsCountingTime = false;
    GameTimeRecorder::Instance().RecordSpendTime();
    co_await Seconds(2);
    AchievementManager::Instance().CheckDeadTimesAchievement(deathCount);
}

Sequence EndingScene::ShowFinal() {
    co_await Seconds(1);
    if (settleUI) {
        settleUI->SetActive(true);
        for (const Ref<AlphaGroup>& group : settleUIChild) {
            FadeTo(group, 1, UIFadeTime);
            // Each fade ends before the next begins: three groups at 1.5 s take 4.5 s, and only
            // then do the credits show.
            co_await Seconds(UIFadeTime);
        }
    }
    if (nameListUI) nameListUI->SetActive(true);
}

}  // namespace talvoro
