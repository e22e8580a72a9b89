/*
 * Runs scripted effects on the cat as it enters a volume. CatTrigger ignores other bodies and
 * hands the hub's player to OnCatEnter, where each kind of volume does its work. Volumes with an
 * active flag clear it before acting, so a second entry does nothing, and two of them also clear
 * it at the start when the save lies past the shrine. The camera show of GetDoubleJump_show runs
 * on as a coroutine after the entry has been handled.
 */
#include "cat/controller/cat_triggers.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/cat.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/records/achievement_manager.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

void MoveCameraTo(const Object& point, float seconds) {
    constexpr float kCloseUp = -40;
    Object& camera = GameManager::Instance()._cameraController->Owner();
    // Takes x and y from the point but sets z to -40, so the depth of the marker object has no
    // effect.
    MoveTo(camera, {Vec2(point.Position()), kCloseUp}, seconds).Ease(Ease::OutSine);
}

}  // namespace

bool IsSavedPastTheShrine() {
    constexpr int kLastCheckPointBefore = 17;
    const CheckpointInfo saved = StorageLoadAndSave::LoadCheckPointData();
    // Save 17 in Level1 still counts as before the shrine and save 18 as past it; a save in
    // another scene is never past it.
    return saved.currentSaveSceneName == "Level1" && saved.currentSaveID > kLastCheckPointBefore;
}

void CatTrigger::OnBodyEnter(Collider& other) {
    if (other.HasTag(TagName::Player)) OnCatEnter(*GameManager::Instance().Player);
}

void GetDoubleJump::Describe(Schema<GetDoubleJump>& schema) {
    schema.Field("Effect", &GetDoubleJump::Effect);
}

void GetDoubleJump::OnCatEnter(PlayerControl& cat) {
    cat.jumpProc->multijump = true;
    Effect.Make({.position = Position(), .angles = Owner().Angles()});
    Owner().SetActive(false);
    Owner().Destroy();
}

void GetDoubleJump_show::Describe(Schema<GetDoubleJump_show>& schema) {
    schema.Field("IsActive", &GetDoubleJump_show::IsActive);
    schema.Field("cameraPosition1", &GetDoubleJump_show::cameraPosition1).Required();
    schema.Field("cameraPosition2", &GetDoubleJump_show::cameraPosition2).Required();
}

void GetDoubleJump_show::OnStart() {
    if (IsSavedPastTheShrine()) IsActive = false;
}

void GetDoubleJump_show::OnCatEnter(PlayerControl& cat) {
    if (!std::exchange(IsActive, false)) return;
    GameManager& hub = GameManager::Instance();
    cat.jumpProc->multijump = true;
    cat.SetMove(0.8f);
    // The controller must stop following first, or it would pull against the moves that CameraMove
    // starts.
    hub._cameraController->FollowsPlayer = false;
    hub.ShowTimeStart(true);
    AchievementManager::Instance().UnlockDoubleJumpAchievement();
    Run(CameraMove());
}

Sequence GetDoubleJump_show::CameraMove() {
    // The waits include the moves: 3 seconds of travel and 3 of rest, then 2 of travel and 1 of
    // rest, so the show ends about 9 seconds after it began.
    MoveCameraTo(*cameraPosition1, 3);
    co_await Seconds(6);
    MoveCameraTo(*cameraPosition2, 2);
    co_await Seconds(3);
    GameManager::Instance().ShowTimeEnd(true);
}

void CatActionAuto::Describe(Schema<CatActionAuto>& schema) {
    schema.Field("AutoJump", &CatActionAuto::AutoJump);
    schema.Field("AutoStop", &CatActionAuto::AutoStop);
    schema.Field("AutoWalk", &CatActionAuto::AutoWalk);
    schema.Field("WalkSpeed", &CatActionAuto::WalkSpeed);
    schema.Field("IsActive", &CatActionAuto::IsActive);
}

void CatActionAuto::OnCatEnter(PlayerControl& cat) {
    if (!std::exchange(IsActive, false)) return;
    if (AutoJump) cat.jumpProc->ForceJump(7, 1, false);
    if (AutoStop) cat.SetMove(0);
    // Comes after AutoStop, so with both set the cat walks.
    if (AutoWalk) cat.SetMove(WalkSpeed);
}

void CatLookBack::Describe(Schema<CatLookBack>& schema) {
    schema.Field("isActive", &CatLookBack::isActive);
}

void CatLookBack::OnStart() {
    if (IsSavedPastTheShrine()) isActive = false;
}

void CatLookBack::OnCatEnter(PlayerControl&) {
    if (std::exchange(isActive, false)) GameManager::Instance()._animator->SetTrigger("lookBack");
}

void CatWalkTrigger::Describe(Schema<CatWalkTrigger>& schema) {
    schema.Field("speed", &CatWalkTrigger::speed);
}

void CatWalkTrigger::OnCatEnter(PlayerControl& cat) {
    cat.SetMove(speed);
}

void SetPlayerAsChild::OnCatEnter(PlayerControl& cat) {
    playTrans = cat.Owner();
    if (!GameManager::Instance().playerIsDead) Carry(Owner().Parent());
}

void SetPlayerAsChild::OnBodyLeave(Collider& other) {
    // Another volume may have taken the cat over by now, so only a cat still on this parent is let
    // go.
    if (other.HasTag(TagName::Player) && playTrans && playTrans->Parent() == Owner().Parent()) {
        Carry({});
    }
}

void SetPlayerAsChild::Carry(Ref<Object> carrier) {
    playTrans->SetParent(carrier);
    playTrans->SetAngle(0);
}

void FreezePlayer::OnCatEnter(PlayerControl&) {
    GameManager::Instance().ShowTimeStart(false);
}

}  // namespace talvoro
