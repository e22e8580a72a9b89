/*
 * Carries the cat through a door, from contact to the hand-over to the next scene. OnBodyEnter
 * opens the door at once or marks it as waiting, and then OnTick watches for the key. Both ways
 * lead to Open and its Change sequence, which plays the jump, stores where to go next, and leaves
 * through the results screen or the loading scene. Leaving the door or dying takes the invitation
 * back.
 */
#include "framework/game/change_scene.h"

#include "cat/camera/distortion.h"
#include "cat/controller/animator_control.h"
#include "cat/controller/ground_detect.h"
#include "cat/controller/player_control.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"
#include "framework/localization/localization_text.h"
#include "framework/records/achievement_manager.h"
#include "framework/save/storage_load_and_save.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settle_account_item.h"
#include "menus/results/settlement_toggle_group.h"

namespace talvoro {

// Reads a door's target by its text. The place in SceneName::kByNumber becomes the enum value, so
// the array and eSceneName have to keep the same order.
template <>
struct Codec<eSceneName> {
    static void Read(const Node& node, eSceneName& value, const Reading&) {
        const auto found = std::ranges::find(SceneName::kByNumber, node.Text());
        if (found == SceneName::kByNumber.end()) node.Fail("no door leads to " + node.Text());
        value = static_cast<eSceneName>(found - SceneName::kByNumber.begin());
    }
};

void ChangeScene::Describe(Schema<ChangeScene>& schema) {
    schema.Field("sceneName", &ChangeScene::sceneName);
    schema.Field("saveID", &ChangeScene::saveID);
    schema.Field("needPushKey", &ChangeScene::needPushKey);
    schema.Field("catNeedJump", &ChangeScene::catNeedJump);
    schema.Field("needCheckAch", &ChangeScene::needCheckAch);
    schema.Field("isActive", &ChangeScene::isActive);
    schema.Field("inDoorEffect", &ChangeScene::inDoorEffect);
    schema.Field("doorAvailableEffect", &ChangeScene::doorAvailableEffect);
    schema.Field("needSettlement", &ChangeScene::needSettlement);
    schema.Field("settlementScript", &ChangeScene::settlementScript);
    schema.Field("account", &ChangeScene::account);
    schema.Field("needShowTip", &ChangeScene::needShowTip);
    schema.Field("tip", &ChangeScene::tip);
}

void ChangeScene::OnStart() {
    GameManager::Instance().AddRoleListener(this);
    if (const Ref<Camera> camera = Camera::Main()) distortionEffect = camera->Get<Distortion>();
    if (!needShowTip) return;
    localizationText = LocalizationText::Find();
    Localization::Instance().AddListener(this);
    LocalizationLanguage();
}

void ChangeScene::OnDestroy() {
    if (needShowTip) Localization::Instance().RemoveListener(this);
}

void ChangeScene::LocalizationLanguage() {
    if (!localizationText) return;
    const bool desktop = Localization::Instance().platform == Platform::WindowsPlayer;
    tipText = localizationText->GetTextByName(desktop ? "PressW" : "PressW_Xbox");
    // A change of language while the tip is up shows at once; otherwise the new text waits for the
    // next Invite.
    if (tip && showingTip) tip->text = tipText;
}

void ChangeScene::Invite(bool invited) {
    // Open and StopGlowing may both take the same invitation back. Only a real change goes on, so
    // a door that hasn't invited the cat doesn't hide the button for another.
    if (std::exchange(awaitingKey, invited) == invited) return;
    showingTip = invited && needShowTip;
    if (tip) tip->text = showingTip ? tipText : "";

    const Ref<InputMgr> input = GameManager::Instance().input;
    const Ref<TouchControlsInput> controls = input ? input->TouchInput() : nullptr;
    if (!controls) return;
    if (invited) {
        controls->ShowXButton();
    } else {
        controls->HideXButton();
    }
}

void ChangeScene::OnBodyEnter(Collider& other) {
    if (!isActive || !other.HasTag(TagName::Player)) return;
    if (needCheckAch) AchievementManager::Instance().CheckLevelAchievement();
    if (doorAvailableEffect) doorAvailableEffect->Play();
    if (needPushKey) {
        Invite(true);
    } else {
        Open();
    }
}

// Read on frames, since a press lasts one frame and not every frame has a physics step.
void ChangeScene::OnTick() {
    if (!awaitingKey || !isActive) return;
    const GameManager& hub = GameManager::Instance();
    if (hub.Paused || !hub.input->catInput->KeyX.WasPressed) return;
    // A press in mid-air is dropped, not kept: the cat has to land and press again.
    if (hub.Player->groundDct->IsOnGround()) Open();
}

void ChangeScene::OnBodyLeave(Collider& other) {
    if (other.HasTag(TagName::Player)) StopGlowing();
}

void ChangeScene::PlayerDead() {
    // Clears awaitingKey too, so the key can't open the door for a dead cat.
    StopGlowing();
}

void ChangeScene::StopGlowing() {
    Invite(false);
    if (doorAvailableEffect) doorAvailableEffect->Stop();
}

void ChangeScene::Open() {
    // Cleared before the sequence starts: Change spends time waiting, and a second contact or
    // press in that time would run it twice.
    isActive = false;
    Invite(false);
    Run(Change());
}

Sequence ChangeScene::Change() {
    if (catNeedJump) co_await JumpIn();
    // Only what the door itself queues opens the screen: a result shown earlier in the scene
    // doesn't, and the screen doesn't know where the door leads.
    const bool showsResults = needSettlement && settlementScript && (InABox() || account);
    if (!showsResults) GameManager::Instance().ShowBlackScreen();
    co_await Seconds(0.2f);

    // The target is stored before either exit, since neither Settlement nor the call that loads
    // the loading scene is given one.
    sName = SceneName::GetSceneName(sceneName);
    // A challenge goes back to the main menu, whichever scene the door names.
    if (StorageLoadAndSave::isChallenge) {
        StorageLoadAndSave::SetNextSaveID(SceneName::MainMenu, 0);
    } else {
        StorageLoadAndSave::SetNextSaveID(sName, saveID);
    }
    // Settles even when no results screen opens: without a settlementScript, the account's chapter
    // is still settled.
    if (needSettlement) Settle(showsResults);
    if (!showsResults) GameManager::Instance().LoadSceneByName(SceneName::Loading);
}

// The waits add up to 0.1 + 0.5 + 0.4 = 1 second. The pull starts at 0.1 and lasts 0.8, so it ends
// at 0.9, just before Change goes on.
Sequence ChangeScene::JumpIn() {
    const Ref<PlayerControl> cat = GameManager::Instance().Player;
    if (inDoorEffect) inDoorEffect->Play();
    cat->animator->JumpInMagicDoor();
    co_await Seconds(0.1f);

    if (inDoorEffect) {
        // From x = 10.5 to an effect at x = 12 this is 1.5 to the right, no height, and 1 in
        // depth.
        const Vec3 way{inDoorEffect->Position().x - cat->Position().x, 0, 1};
        MoveBy(cat->Owner(), way, 0.8f).Additive().Ease(Ease::Linear);
    }
    AudioManager::Instance().PlayEnterDoorSound(Owner(), 0);
    co_await Seconds(0.5f);

    if (distortionEffect) {
        distortionEffect->origin = inDoorEffect ? inDoorEffect->Owner() : Owner();
        distortionEffect->StartDistort();
    }
    co_await Seconds(0.4f);
}

bool ChangeScene::InABox() {
    const Ref<CollectionElementManager> level = GameManager::Instance().collectionElementManager;
    return level && level->boxNum > 0;
}

// Works on the level's own record where it keeps one, so that a later pickup can't save the marks
// away again.
void ChangeScene::Settle(bool showsResults) {
    GameManager& hub = GameManager::Instance();
    hub.BoxEnd();
    if (InABox() && settlementScript) {
        CollectionElementManager& level = *hub.collectionElementManager;
        const SettleAccountsResult box = StorageLoadAndSave::GetItemNumByBoxNum(
            level.config, level.sceneNum, level.boxNum, true);
        // The box's result is queued ahead of the chapter's, and the screen opens only after both
        // had their turn.
        settlementScript->AddResult({.result = box, .isBox = true, .changeScene = true});
    }
    if (account) {
        const SettleAccountsResult chapter =
            CollectionElementManager::SettleInLevel(account->type, account->tabIndex);
        if (settlementScript) settlementScript->AddResult({.result = chapter, .changeScene = true});
    }
    // showsResults already requires a settlementScript, so it isn't tested again.
    if (showsResults) settlementScript->Settlement();
}

}  // namespace talvoro
