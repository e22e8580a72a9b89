/*
 * Tests the conditions for achievements against the active scene, play time, deaths and
 * collectibles. The time and death checks go through AwardIf, which answers at once and leaves a
 * delay running when the condition is met. The collection check turns the active scene into a
 * chapter, and UpdateChapter counts it and passes the result on a frame later.
 */
#include "framework/records/achievement_manager.h"

#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element_manager.h"

namespace talvoro {
namespace {

using namespace SceneName;

constexpr float kTargetPlayTime = 3600;  // seconds
constexpr float kAwardDelay = 2;

constexpr std::string_view kAwardingLevels[] = {Level1, Level2, Level4, Level5};

// Box scenes share the chapter of their level, and Level4 belongs to chapter 3, so the chapter
// can't be taken from the level's number. A scene not listed here starts no count.
constexpr std::pair<std::string_view, int> kChapterOfScene[] = {
    {Level1, 1},      {Level1_Box1, 1}, {Level2, 2},      {Level2_Box1, 2}, {Level2_Box2, 2},
    {Level2_Box3, 2}, {Level2_Box4, 2}, {Level2_Box5, 2}, {Level2_Box6, 2}, {Level2_Box7, 2},
    {Level2_Box8, 2}, {Level3, 3},      {Level3_Box1, 3}, {Level3_Box2, 3}, {Level3_Box3, 3},
    {Level3_Box4, 3}, {Level4, 3},
};

Sequence WaitToAward() {
    co_await Seconds(kAwardDelay);
}

}  // namespace

void AchievementManager::Describe(Schema<AchievementManager>& schema) {
    schema.Field("targetDeath", &AchievementManager::targetDeath);
}

bool AchievementManager::CheckLevelAchievement() const {
    return std::ranges::count(kAwardingLevels, ActiveScene().Name()) > 0;
}

bool AchievementManager::CheckPassTimeAchievement(float time) {
    // The limit itself still earns it: 3600 s passes.
    return AwardIf(time <= kTargetPlayTime);
}

bool AchievementManager::CheckDeadTimesAchievement(int deathCount) {
    return AwardIf(deathCount <= targetDeath);
}

void AchievementManager::CheckCollectionAchievement() {
    for (const auto& [scene, chapter] : kChapterOfScene) {
        if (scene == ActiveScene().Name()) Run(UpdateChapter(chapter));
    }
}

Sequence AchievementManager::UpdateChapter(int chapter) {
    const Ref<CollectionElementManager> collection =
        GameManager::Instance().collectionElementManager;
    if (!collection) co_return;
    // The flags ask for this chapter alone, leave its items unsettled and include the box rewards.
    const SettleAccountsResult result = StorageLoadAndSave::GetItemNumBySettleAccountType(
        collection->config, eSettleAccountsType::Chapter, chapter, true, false, true);
    // The count is complete before this wait, and collection isn't used after it.
    co_await NextFrame();
    if (chapter == 1) UpdateLevel1ElemenetsAchi(result);
    if (chapter == 2) UpdateLevel2ElemenetsAchi(result);
    if (chapter == 3) UpdateLevel3ElemenetsAchi(result);
}

bool AchievementManager::AwardIf(bool earned) {
    if (earned) Run(WaitToAward());
    return earned;
}

}  // namespace talvoro
