/*
 * Runs a look into the Keeper's room, set off by the cat's entry or by an event. Both ways lead to
 * Begin, which keeps the running view in a task so that a second start is ignored. Each view
 * changes the music, calls TakeTheStage to halt the cat and glide the camera, switches on its
 * scene in the room, and then waits for Peek, which shows the room through a second camera.
 * PutPeekAway must follow Peek to end the shake. View 3 then hands control back, while view 2
 * leaves the cat walking.
 */
#include "story/cutscenes/boss_room_views.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/previews.h"
#include "cat/controller/animator_control.h"
#include "cat/controller/player_control.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/black_fade_in_out.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/game/tag_name.h"
#include "framework/records/achievement_manager.h"
#include "framework/save/storage_load_and_save.h"
#include "story/cutscenes/boss_room_cut_scenes.h"

namespace talvoro {
namespace {

constexpr int kKeeperMusic = 4;
constexpr int kWarningMusic = 7;
constexpr float kViewDepth = -30;

}  // namespace

void BossRoomView::Describe(Schema<BossRoomView>& schema) {
    schema.Field("BossRoom", &BossRoomView::BossRoom);
    schema.Field("brControl", &BossRoomView::brControl);
    schema.Field("black", &BossRoomView::black);
    schema.Field("cameraFinalPosition", &BossRoomView::cameraFinalPosition).Required();
    schema.Field("spiritsParent", &BossRoomView::spiritsParent).Required();
    schema.Field("bossCam", &BossRoomView::bossCam).Required();
    schema.Field("bossCamCon", &BossRoomView::bossCamCon).Required();
}

void BossRoomView::OnStart() {
    const GameManager& hub = GameManager::Instance();
    _camera = hub._cameraController->Owner();
    cat = hub.Player;
    spirits = SpiritsUnder(spiritsParent);
}

void BossRoomView::Begin() {
    if (!showing.IsRunning()) showing = Run(ShowBossRoom());
}

void BossRoomView::BeginOnEntry() {
    // Begin makes the same test, but without this one each further entry during a view would check
    // the achievement again.
    if (showing.IsRunning()) return;
    AchievementManager::Instance().CheckLevelAchievement();
    Begin();
}

void BossRoomView::TakeTheStage(float glideTime) {
    GameManager& hub = GameManager::Instance();
    hub.ShowTimeStart(false);
    hub._cameraController->FollowsPlayer = false;
    cat->animator->idleActionOpen = false;
    cat->SetMove(0);
    StartFirstPaths(spirits);

    // The marks are laid out for the outside world; inside, everything lies lower by
    // _changeDistance. If that were 50, a mark at height 12 would put the camera at -38. The mark
    // is only read, but the spirits' parent is really moved.
    const Vec3 drop{0, hub.IsOutside ? 0 : -hub.ChangeWorldScript->_changeDistance, 0};
    const Vec2 view(cameraFinalPosition->Position() + drop);
    MoveTo(_camera, {view, kViewDepth}, glideTime).Ease(Ease::InOutSine);
    spiritsParent->Translate(drop);
}

Sequence BossRoomView::Peek() {
    bossCam->Owner().SetActive(true);
    bossCam->startPreview = true;

    co_await NextFrame();
    HoldShake(bossCamCon);
    StartVibrating();
    PrepareFade(black, 1, 6.5f);
    // Set between preparing and running the fade, so that the level is only half covered. The fade
    // is optional, hence the test.
    if (black) black->fadeInAlpha = 0.5f;
    RunFade(black);

    co_await Seconds(7);
    bossCam->startPreview = false;
    StopVibrating();
    // The shake goes on through these seconds, until PutPeekAway stops it.
    co_await Seconds(3);
}

void BossRoomView::PutPeekAway() {
    bossCamCon->StopShake();
    bossCam->Owner().SetActive(false);
    bossCamCon->Owner().SetActive(false);
}

void CutScene2_ShowBossRoom::Describe(Schema<CutScene2_ShowBossRoom>& schema) {
    schema.Extends<BossRoomView>();
    schema.Action("StartShowCutScene2", &CutScene2_ShowBossRoom::StartShowCutScene2);
}

void CutScene2_ShowBossRoom::OnBodyEnter(Collider& other) {
    if (other.HasTag(TagName::Player)) BeginOnEntry();
}

Sequence CutScene2_ShowBossRoom::ShowBossRoom() {
    ChangeMusic(kWarningMusic, false);
    TakeTheStage(3);

    // As long as the glide, so the room appears when the camera arrives.
    co_await Seconds(3);
    SetShown(BossRoom, true);

    co_await Seconds(0.5f);
    if (brControl) brControl->SetCurCutScene(2, true);

    // The scene has been on for three seconds when it is started, unlike in view 3, which does
    // both at once and relies on the scene's own lead-in.
    co_await Seconds(3);
    if (brControl && brControl->cutScene2) brControl->cutScene2->ShowStart();

    co_await Seconds(0.5f);
    co_await Peek();
    // Sets the cat walking while the shake still runs; the cameras are put away a second later.
    cat->SetMove(1);

    co_await Seconds(1);
    PutPeekAway();
    StorageLoadAndSave::SetNextSaveID(SceneName::Level2, 0);
}

void CutScene3_ShowBossRoom::Describe(Schema<CutScene3_ShowBossRoom>& schema) {
    schema.Extends<BossRoomView>();
    schema.Field("isActive", &CutScene3_ShowBossRoom::isActive);
    schema.Action("StartShowCutScene3", &CutScene3_ShowBossRoom::StartShowCutScene3);
}

void CutScene3_ShowBossRoom::OnBodyEnter(Collider& other) {
    // The tag is tested first, so another body passing through doesn't use up the single entry. An
    // event start takes no notice of isActive.
    if (other.HasTag(TagName::Player) && std::exchange(isActive, false)) BeginOnEntry();
}

Sequence CutScene3_ShowBossRoom::ShowBossRoom() {
    ChangeMusic(kKeeperMusic, true);
    TakeTheStage(2);

    // A second longer than the glide, so the camera rests before the room appears.
    co_await Seconds(3);
    SetShown(BossRoom, true);

    co_await Seconds(0.5f);
    if (brControl && brControl->cutScene3) {
        brControl->SetCurCutScene(3, true);
        brControl->cutScene3->ShowStart();
    }

    co_await Seconds(0.5f);
    co_await Peek();
    PutPeekAway();
    GameManager& hub = GameManager::Instance();
    hub._cameraController->resetCamera();
    // Pairs with ShowTimeStart in TakeTheStage, as the next line does with the idle action that
    // was switched off there.
    hub.ShowTimeEnd(false);
    cat->animator->idleActionOpen = true;
    ChangeMusic(AudioManager::Instance().BGMJudgement(), true);
    SetShown(BossRoom, false);
    // Kept for the end, because this sequence runs on the very object that goes.
    Owner().SetActive(false);
    Owner().Destroy(1);
}

void AfterCollectionCutSceneControl::Describe(Schema<AfterCollectionCutSceneControl>& schema) {
    schema.Field("cutScene2", &AfterCollectionCutSceneControl::cutScene2);
    schema.Field("cutScene3", &AfterCollectionCutSceneControl::cutScene3);
    schema.Action("ShowCutScene", &AfterCollectionCutSceneControl::ShowCutScene);
}

// Goes through Begin, so a view started by an event makes no achievement check. Other numbers do
// nothing.
void AfterCollectionCutSceneControl::ShowCutScene(int index) {
    if (index == 2 && cutScene2) cutScene2->StartShowCutScene2();
    if (index == 3 && cutScene3) cutScene3->StartShowCutScene3();
}

}  // namespace talvoro
