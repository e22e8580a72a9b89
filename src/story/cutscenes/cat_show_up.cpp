/*
 * Plays the opening of a new game, or removes itself at once when the game is not new. The opening
 * is a chain: ShowSpiriteRun cuts between three shots of running spirits and ends on the cat,
 * ShowBossRoom shows the Keeper's room through a second camera, and its last camera move is
 * watched by OnTick. When the camera has drawn back far enough, OnTick gives it back to the
 * player, and ShowRemindIcon brings up the hints and then the input. The catShow flag is what
 * links the second sequence to OnTick.
 */
#include "story/cutscenes/cat_show_up.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/previews.h"
#include "cat/controller/animator_control.h"
#include "cat/controller/player_control.h"
#include "engine/motion/animator.h"
#include "engine/motion/timeline.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "framework/game/black_fade_in_out.h"
#include "framework/game/check_point.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"
#include "story/cutscenes/boss_room_cut_scenes.h"
#include "story/cutscenes/game_guide.h"

namespace talvoro {
namespace {

constexpr float kCloseDepth = -30;
constexpr float kRestDepth = -40;
constexpr float kCutTime = 0.7f;

// All three must hold. With one save but a current check point of 2, say, the game counts as
// continued and the opening is left out.
bool IsNewGame(const GameManager& hub) {
    return hub.checkPointControl->checkPointInfo.saveIDData.size() <= 1 &&
           ActiveScene().Name() == SceneName::Level1 && hub.CurCheckPoint->PointIndex == 0;
}

}  // namespace

void CutScene1_catShowUp::Describe(Schema<CutScene1_catShowUp>& schema) {
    schema.Field("bossRoom", &CutScene1_catShowUp::bossRoom);
    schema.Field("cameraCatShowPoint", &CutScene1_catShowUp::cameraCatShowPoint).Required();
    schema.Field("black", &CutScene1_catShowUp::black);
    schema.Field("brControl", &CutScene1_catShowUp::brControl);
    schema.Field("spiritsParent1", &CutScene1_catShowUp::spiritsParent1).Required();
    schema.Field("spiritsParent2", &CutScene1_catShowUp::spiritsParent2).Required();
    schema.Field("spiritsParent3", &CutScene1_catShowUp::spiritsParent3).Required();
    schema.Field("spiriteFirstCameraPos", &CutScene1_catShowUp::spiriteFirstCameraPos).Required();
    schema.Field("lava_timeLine", &CutScene1_catShowUp::lava_timeLine).Required();
    schema.Field("spiriteScenedCameraPos", &CutScene1_catShowUp::spiriteScenedCameraPos).Required();
    schema.Field("gameGuide", &CutScene1_catShowUp::gameGuide).Required();
    schema.Field("bossCam", &CutScene1_catShowUp::bossCam).Required();
    schema.Field("bossCamCon", &CutScene1_catShowUp::bossCamCon).Required();
}

void CutScene1_catShowUp::OnStart() {
    const GameManager& hub = GameManager::Instance();
    cat = hub.Player;
    cameraCon = hub._cameraController;
    _camera = cameraCon->Owner();
    // Without a blackFade the opening is left out even in a new game.
    if (IsNewGame(hub) && hub.blackFade) {
        cat->SetMove(0);
        hub.input->TouchInput()->HideJumpButton();
        Run(ShowSpiriteRun());
        // The sequence needs this object, so the removal below must not be reached.
        return;
    }
    Cue(cat->Get<Animator>(), "begin");
    for (const Ref<Object>& group : {spiritsParent1, spiritsParent2, spiritsParent3}) {
        SetShown(group, false);
    }
    ShowRemindFinish();
}

void CutScene1_catShowUp::ShowRemindFinish() {
    Owner().SetActive(false);
    Owner().Destroy(1);
}

Sequence CutScene1_catShowUp::ShowSpiriteRun() {
    GameManager& hub = GameManager::Instance();
    hub.ShowTimeStart(false);
    cameraCon->FollowsPlayer = false;
    hub.BGFollow = false;
    cat->animator->idleActionOpen = false;
    Cue(cat->Get<Animator>(), "Sit");

    co_await Seconds(1);
    lava_timeLine->Play();
    _camera->SetPosition(spiriteFirstCameraPos->Position());
    StartFirstPaths(SpiritsUnder(spiritsParent1));
    PrepareFade(black, kCutTime, 1);

    co_await Seconds(3);
    RunFade(black);

    // Waits the same kCutTime that the fade was given, so that the camera jumps to the second shot
    // under the black.
    co_await Seconds(kCutTime);
    _camera->SetAngles({});
    _camera->SetPosition(spiriteScenedCameraPos->Position());
    StartFirstPaths(SpiritsUnder(spiritsParent2));

    co_await Seconds(3);
    PrepareFade(black, kCutTime, 1);
    RunFade(black);

    // Longer than kCutTime by 0.3 seconds, so this jump is hidden too.
    co_await Seconds(1);
    hub.BGFollow = true;
    _camera->SetPosition({Vec2(cameraCatShowPoint->Position()), kCloseDepth});
    StartFirstPaths(SpiritsUnder(spiritsParent3));

    co_await Seconds(1.5f);
    // Goes in from -30 to -23. The move still has 1.5 seconds left when ShowBossRoom starts, and
    // that waits 2.5 before it does more than show the room.
    MoveBy(_camera, {0, 0, 7}, 3.5f).Ease(Ease::InOutSine);

    co_await Seconds(2);
    Cue(cat->Get<Animator>(), "LookUp");
    Run(ShowBossRoom());
}

Sequence CutScene1_catShowUp::ShowBossRoom() {
    SetShown(bossRoom, true);

    co_await Seconds(2.5f);
    // Switched on 4.2 seconds before ShowStart, which gives the scene's OnStart time to shrink the
    // shield and cue the Keeper.
    if (brControl) brControl->SetCurCutScene(1, true);

    co_await Seconds(1);
    bossCam->Owner().SetActive(true);
    bossCam->startPreview = true;

    co_await NextFrame();
    HoldShake(bossCamCon);

    co_await Seconds(3.2f);
    if (brControl && brControl->cutScene1) brControl->cutScene1->ShowStart();
    Cue(cat->Get<Animator>(), "StandUp");

    // The first scene opens its shield 4.8 seconds after ShowStart, so the vibration begins just
    // after it.
    co_await Seconds(5);
    StartVibrating();

    co_await Seconds(7);
    bossCam->startPreview = false;
    StopVibrating();

    co_await Seconds(2);
    bossCamCon->StopShake();
    bossCam->Owner().SetActive(false);
    bossCamCon->Owner().SetActive(false);
    // From here on OnTick watches the camera. It is still near -23, so the handover can't come
    // before the move below has drawn it back.
    catShow = true;
    const Vec2 overCat = Vec2(cat->Position()) + Vec2(0, 3);
    MoveTo(_camera, {overCat, kRestDepth}, 2.5f).Ease(Ease::InOutSine);
    if (brControl) brControl->SetCurCutScene(1, false);
    SetShown(bossRoom, false);
}

void CutScene1_catShowUp::OnTick() {
    // The handover comes at -39, one short of the goal, so it doesn't hang on the eased move
    // landing exactly on -40.
    if (!catShow || _camera->Position().z > kRestDepth + 1) return;
    GameManager& hub = GameManager::Instance();
    cat->animator->idleActionOpen = true;
    cameraCon->resetCamera();
    hub.ShowTimeEnd(false);
    hub.input->inputAvailable = false;  // until the hints are up
    // Cleared so that the handover happens once and not on each further tick.
    catShow = false;
    Run(ShowRemindIcon());
}

Sequence CutScene1_catShowUp::ShowRemindIcon() {
    co_await Seconds(1);
    gameGuide->ActiveMoveAndJump();

    // The hints get a second on screen first, so input returns two seconds after the handover.
    co_await Seconds(1);
    GameManager::Instance().input->inputAvailable = true;
    ChangeMusic(0, true);
}

}  // namespace talvoro
