/*
 * Fills a panel with the time, collection, spirits, deaths and rank, and in the ending lets that
 * rank choose the film. Both panels go through TotalsPanel::Show and differ in where their numbers
 * come from: one loads the stored records, the other takes what EndingScene and the collection
 * manager hold. EndingScene::OnStart must therefore run before EndingSceneSettleUI::OnStart.
 */
#include "story/ending/totals_panels.h"

#include <fmt/format.h>

#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/game/game_manager.h"
#include "framework/records/game_time_recorder.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element_manager.h"
#include "story/ending/ending_scene.h"
#include "story/media/video_subtitles.h"

namespace talvoro {
namespace {

// Must agree with the value RankUtil::GetRank gives for the best result.
constexpr int kBestRank = 2;

}  // namespace

void TotalsPanel::Describe(Schema<TotalsPanel>& schema) {
    // Show dereferences these six with no null check, so a panel can't do without any of them.
    schema.Field("allTime", &TotalsPanel::allTime).Required();
    schema.Field("collectionNum", &TotalsPanel::collectionNum).Required();
    schema.Field("saveTKNum", &TotalsPanel::saveTKNum).Required();
    schema.Field("death", &TotalsPanel::death).Required();
    schema.Field("rankImage", &TotalsPanel::rankImage).Required();
    schema.Field("rankConfig", &TotalsPanel::rankConfig).Required();
}

int TotalsPanel::Show(float seconds, const CollectionConfig& record, int deaths) {
    // The clamp keeps the cast in range and the time from going negative. 3725.9 s becomes 3725
    // and prints as 01:02:05; from 100 hours on, the hours just take more digits.
    const auto whole = static_cast<std::int64_t>(std::clamp(seconds, 0.0f, 1e9f));
    const int collected = record.alreadyCollectedElementNum;
    allTime->text = fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
    collectionNum->text = std::to_string(collected);
    saveTKNum->text = std::to_string(collected / StorageLoadAndSave::saveSpiritConversion);
    death->text = std::to_string(deaths);

    const int rank = RankUtil::GetRank(
        {.allNum = record.allCollectedElementNum, .alreadyNum = collected}, false);
    rankImage->picture = rankConfig->GetSprite(rank);
    return rank;
}

void CutScene_FinalSettleUI::OnStart() {
    Show(GameTimeRecorder::Instance().ReadSpendTime(), CollectionElementManager::RecordInLevel(),
         StorageLoadAndSave::LoadDeathCountData().count);
}

void EndingSceneSettleUI::Describe(Schema<EndingSceneSettleUI>& schema) {
    schema.Extends<TotalsPanel>();
    schema.Field("collManager", &EndingSceneSettleUI::collManager).Required();
    schema.Field("endingScene", &EndingSceneSettleUI::endingScene).Required();
    schema.Field("endNormal", &EndingSceneSettleUI::endNormal).Required();
    schema.Field("endPerfect", &EndingSceneSettleUI::endPerfect).Required();
    schema.Field("subtitle", &EndingSceneSettleUI::subtitle);
}

void EndingSceneSettleUI::OnStart() {
    // Only a rank equal to kBestRank plays endPerfect; any other plays endNormal.
    const bool perfect =
        Show(endingScene->spendTime, collManager->config, endingScene->deathCount) == kBestRank;
    const Ref<Timeline> ending = perfect ? endPerfect : endNormal;
    ending->Owner().SetActive(true);
    ending->Play();
    if (subtitle) {
        // Chosen by the same test as the film, and set before Display so that the subtitles match
        // it.
        subtitle->fileName = perfect ? "Ending_2_" : "Ending_1_";
        subtitle->Display();
    }
}

}  // namespace talvoro
