// The queue of results, and what each entry counts.
#include "menus/results/settlement_toggle_group.h"

#include "cat/controller/player_control.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/game/time_util.h"
#include "framework/input/input_mgr.h"
#include "framework/records/achievement_manager.h"
#include "framework/records/game_time_recorder.h"
#include "framework/records/rank.h"
#include "framework/records/time_record.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/ui_input_manager.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/spirit_state.h"

namespace talvoro {
namespace {

using Storage = StorageLoadAndSave;

// The fade-out and the wait before the loading scene share this time, so the load starts about
// when the fade has run out.
constexpr float kCloseSeconds = 0.2f;
constexpr int kElementsPerSkin = 10;
constexpr int kLastHintedSkin = 7;

// A negative count makes Settlement pass over the entry. Zeros pass the test, so an entry that
// counts nothing is still shown.
bool CanBeShown(const SettleAccountsResult& result) {
    return result.allNum >= 0 && result.alreadyNum >= 0 && result.unSettledNum >= 0;
}

}  // namespace

void SettlementToggleGroup::Describe(Schema<SettlementToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("settlementCanvas", &SettlementToggleGroup::settlementCanvas).Required();
    schema.Field("element", &SettlementToggleGroup::element);
    schema.Field("elementGrey", &SettlementToggleGroup::elementGrey);
    schema.Field("elementParticle", &SettlementToggleGroup::elementParticle);
    schema.Field("spiritGrey", &SettlementToggleGroup::spiritGrey);
    schema.Field("elementPos", &SettlementToggleGroup::elementPos).Required();
    schema.Field("rewardElementPos", &SettlementToggleGroup::rewardElementPos).Required();
    schema.Field("rewardCameraPos", &SettlementToggleGroup::rewardCameraPos).Required();
    schema.Field("rewardTitle", &SettlementToggleGroup::rewardTitle).Required();
    schema.Field("reward", &SettlementToggleGroup::reward).Required();
    schema.Field("spiritPos", &SettlementToggleGroup::spiritPos).Required();
    schema.Field("jumpClips", &SettlementToggleGroup::jumpClips);
    schema.Field("idleClips", &SettlementToggleGroup::idleClips);
    schema.Field("intervalElement", &SettlementToggleGroup::intervalElement);
    schema.Field("elementToSpirit", &SettlementToggleGroup::elementToSpirit);
    schema.Field("bestTime", &SettlementToggleGroup::bestTime).Required();
    schema.Field("totleTime", &SettlementToggleGroup::totleTime).Required();
    schema.Field("challengeTime", &SettlementToggleGroup::challengeTime).Required();
    // Not Required: ShowBox tests it, and a box without one simply shows no time.
    schema.Field("timeRecord", &SettlementToggleGroup::timeRecord);
    schema.Field("rankImage", &SettlementToggleGroup::rankImage).Required();
    schema.Field("rankConfig", &SettlementToggleGroup::rankConfig).Required();
    schema.Field("skinText", &SettlementToggleGroup::skinText).Required();
}

void SettlementToggleGroup::OnCreate() {
    CheckFormation();
}

void SettlementToggleGroup::OnStart() {
    BaseToggleGroup::OnStart();
    spirits = spiritPos->GetAllInChildren<Animator>(Among::All);
    spiritGroup = spiritPos->GetAllInChildren<SpiritGroup>(Among::All);
    canvasGroup = Get<AlphaGroup>();
    // Read once here; Show later tests its skin hint against this copy.
    unlockInfo = DataStore::ReadOrNew<SkinUnlockInfo>(SaveKey::CatSkinIndexUnlocked);
}

// Shows the next entry that can be shown. The index moves on before the entry is shown, so Close
// can compare it with the size to see if more wait. With three entries and a negative count in the
// second, the first call shows entry 0 and leaves the index at 1; the next passes over entry 1,
// shows entry 2 and leaves it at 3.
void SettlementToggleGroup::Settlement() {
    AudioManager& audio = AudioManager::Instance();
    audio.StopAudioClip(audio.GetMainBGMusic(), true);
    audio.PlayClearanceBGM(Owner(), 0, 1);

    // Without this, a call on a used-up queue would fall through to the code after the loop and
    // act on the last changeScene again.
    if (settlementIndex >= std::ssize(resultList)) return;
    while (settlementIndex < std::ssize(resultList)) {
        SettlementData& entry = resultList[settlementIndex++];
        // Taken before the test, so that a last entry which can't be shown still decides whether
        // the scene is left.
        changeScene = entry.changeScene;
        if (CanBeShown(entry.result)) {
            isBox = entry.isBox;
            return Show(entry.result);
        }
    }
    // Nothing to show, but a door has no other way out of the scene.
    if (IsEnable) {
        End();
    } else if (changeScene) {
        Run(Loading());
    }
}

// Works on the entry in the queue itself, so the capped counts stay there: 12 unsettled of 10
// becomes 10. Both branches fill in the grid's counts before CreateElement runs.
void SettlementToggleGroup::Show(SettleAccountsResult& result) {
    result.unSettledNum = std::min(result.unSettledNum, result.allNum);
    result.alreadyNum = std::min(result.alreadyNum, result.allNum);
    ClearEntry();
    Open();

    bool firstFinish = false;
    if (isBox) {
        firstFinish = ShowBox(result);
    } else {
        ShowChapter(result);
    }
    CreateElement();
    AchievementManager::Instance().CheckCollectionAchievement();
    rankImage->picture = rankConfig->GetSprite(RankUtil::GetRank(result, isBox));

    const int skinsEarned =
        CollectionElementManager::RecordInLevel().alreadyCollectedElementNum / kElementsPerSkin;
    // With 47 collected, 47 / 10 gives 4 skins: an index of 3 asks for the hint, an index of 4
    // doesn't, and from 8 up none is asked for. A hint that is already due stays due here.
    showSkin = showSkin || (unlockInfo.index <= kLastHintedSkin && unlockInfo.index < skinsEarned);
    Run(SettlementAnimation(firstFinish));
}

// Runs for each entry shown, so it may find the screen already up: an alpha of 0.7 snaps to 1 and
// 0.3 to 0, while a closed screen starts from 0. IsEnable is set after that, as the alpha depends
// on its old value. Input stays off until End.
void SettlementToggleGroup::Open() {
    // A fade that was cut short must not leave the screen half there.
    canvasGroup->alpha = IsEnable && canvasGroup->alpha >= 0.5f ? 1 : 0;
    settlementCanvas->SetActive(true);
    GameManager& game = GameManager::Instance();
    game.input->inputAvailable = false;
    game.Player->SetMove(0);
    UIInputManager::Instance().pushAction(this);
    IsEnable = true;
}

// True on the box's first pass.
bool SettlementToggleGroup::ShowBox(const SettleAccountsResult& result) {
    const Ref<CollectionElementManager> level = GameManager::Instance().collectionElementManager;
    const bool passedBefore = result.boxIsPassed != 0;
    // The reward has icons of its own, so it is taken out of the grid. If it were 5, then 23 in
    // all and 15 collected would give 18 cells, with 10 lit after an earlier pass but all 15 on
    // the first, when alreadyNum doesn't hold the reward yet.
    maxLevelElementNum = result.allNum - Storage::boxRewardNum;
    currentLevelElementNum = result.alreadyNum - (passedBefore ? Storage::boxRewardNum : 0);
    readySettlementNum = level ? static_cast<int>(level->curEatItemList.size()) : 0;
    CreateRewardElement(Storage::boxRewardNum, passedBefore);

    // SetBoxIsPassed changes the record, so it is tested last and reached only on a first pass
    // with a manager at hand. The total is counted again after that, and then saved.
    if (!passedBefore && level &&
        Storage::SetBoxIsPassed(level->config, level->sceneNum, level->boxNum, 1)) {
        level->config.alreadyCollectedElementNum = Storage::GetAlreadyGetNum(level->config);
        Storage::SaveCollectionData(level->config);
    }
    if (timeRecord) {
        // A best time of 0 counts as no record, and the present time is shown instead.
        const float shown = timeRecord->bestTime > 0 ? timeRecord->bestTime : timeRecord->time;
        ShowTime(bestTime, TimeUtil::SecToTime(shown));
    }
    return !passedBefore;
}

void SettlementToggleGroup::ShowChapter(const SettleAccountsResult& result) {
    maxLevelElementNum = result.allNum;
    currentLevelElementNum = result.alreadyNum;
    readySettlementNum = result.unSettledNum;
    const int collected = CollectionElementManager::RecordInLevel().alreadyCollectedElementNum;
    // The collected total already holds the unsettled ones, so they are taken off for the sparks
    // to add again: 47 collected with 12 unsettled starts at 35, which at 5 to a spirit makes 7
    // spirits. elementToSpirit is a divisor and must not be 0.
    currentElement = std::max(0, collected - result.unSettledNum);
    currentSpiritNum = currentElement / elementToSpirit;
    ShowTime(totleTime, TimeUtil::SecToTimeHour(GameTimeRecorder::Instance().ReadSpendTime()));
    CreateSpirit();
}

// Boxes and chapters share one time text; only the label differs.
void SettlementToggleGroup::ShowTime(Ref<Object> label, std::string time) {
    label->SetActive(true);
    challengeTime->Owner().SetActive(true);
    challengeTime->text = std::move(time);
}

void SettlementToggleGroup::Execute(Operating op) {
    using enum Operating;
    if (op == cancel || op == esc || op == pressUp || op == keyTouchSkip) Close();
}

// While entries remain, closing means moving on to the next one.
void SettlementToggleGroup::Close() {
    if (!IsEnable) return;
    if (settlementIndex < std::ssize(resultList)) {
        Settlement();
    } else {
        End();
    }
}

void SettlementToggleGroup::End() {
    // The base's version by name: a plain Close() would lead back here.
    BaseToggleGroup::Close();
    GameManager::Instance().input->inputAvailable = true;
    // Must come before the two Runs below, or it would cut off the fade and the load as well.
    StopSequences();
    Run(HiddenSettlementUI(kCloseSeconds));
    if (changeScene) {
        Run(Loading());
    } else {
        settlementCanvas->SetActive(false);
    }
}

Sequence SettlementToggleGroup::HiddenSettlementUI(float time) {
    // From where the fade-in stands, so that an early close doesn't flash.
    const float from = canvasGroup->alpha;
    // From 0.8 over 0.2 seconds, alpha is 0.4 after 0.1. The last pass carries elapsed beyond
    // time, and the max then makes it exactly 0.
    for (float elapsed = 0; elapsed <= time;) {
        elapsed += Clock::Delta();
        canvasGroup->alpha = from * std::max(0.f, 1 - elapsed / time);
        co_await NextFrame();
    }
}

Sequence SettlementToggleGroup::Loading() {
    GameManager::Instance().ShowBlackScreen();
    co_await Seconds(kCloseSeconds);
    GameManager::Instance().LoadSceneByName(SceneName::Loading);
}

}  // namespace talvoro
