/*
 * Plays the last walk when the player enters the trigger. StartFinalShow records the completed
 * game and runs ShowFinal, which times the walk, the fade to black and the loading of the ending
 * scene. WalkHome raises catStartWalk, and OnTick then watches the cat until it passes
 * playerShowPoint and sets the spirits off. The cat and the camera are fetched in OnStart, so the
 * show must not begin before that.
 */
#include "story/ending/cut_scene_final.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/animator_control.h"
#include "cat/controller/player_control.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/black_fade_in_out.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_name.h"
#include "framework/game/tag_name.h"
#include "framework/records/achievement_manager.h"
#include "framework/save/data_store.h"
#include "framework/ui/ui_input_manager.h"
#include "level/spirits/spirit_normal.h"

namespace talvoro {
namespace {

constexpr float kGlideSeconds = 10;
constexpr float kFadeSeconds = 3;

}  // namespace

void CutScene_Final::Describe(Schema<CutScene_Final>& schema) {
    schema.Field("black", &CutScene_Final::black);
    schema.Field("playerShowPoint", &CutScene_Final::playerShowPoint).Required();
    schema.Field("cameraShowPoint", &CutScene_Final::cameraShowPoint).Required();
    schema.Field("spiritsParent", &CutScene_Final::spiritsParent);
    schema.Field("onShow", &CutScene_Final::onShow);
    schema.Action("ChangingCameraRotation", &CutScene_Final::ChangingCameraRotation);
    schema.Action("ChangingCatSpeed", &CutScene_Final::ChangingCatSpeed);
}

void CutScene_Final::OnStart() {
    const GameManager& hub = GameManager::Instance();
    cat = hub.Player;
    cameraCon = hub._cameraController;
    if (cameraCon) _camera = cameraCon->Owner();
}

void CutScene_Final::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    AchievementManager::Instance().CheckLevelAchievement();
    StartFinalShow();
}

void CutScene_Final::StartFinalShow() {
    // The exchange gives the old value and sets the flag in one step, so a second entry into the
    // trigger returns here and never runs two shows at once.
    if (std::exchange(started, true)) return;
    UIInputManager::Instance().canInput = false;
    // Written before the show, so that the record does not depend on the show being watched to its
    // end.
    DataStore::Write(SaveKey::GameCompleted, GameCompleted{.isCompleted = true});
    Run(ShowFinal());
}

// From the trigger: the walk at 0.1 s, the fade at 16.1 s, the halt at 19.1 s and the next scene
// at 20.1 s. The camera's glide is over by 10.1 s, so it rests for 6 s before the fade.
Sequence CutScene_Final::ShowFinal() {
    co_await Seconds(0.1f);
    WalkHome();
    co_await Seconds(16);
    FadeAway();
    co_await Seconds(kFadeSeconds);
    // The wait before this equals the length of the fade, so the cat stops only once the screen is
    // black.
    ChangingCatSpeed(0);
    co_await Seconds(1);
    LoadSceneInBackground(SceneName::Ending);
}

void CutScene_Final::WalkHome() {
    GameManager::Instance().ShowTimeStart(false);
    // The controller lets go of the camera before the tweens take it; otherwise following the
    // player or keeping to the limits would work against them.
    cameraCon->FollowsPlayer = false;
    cameraCon->limitAvailable = false;
    cat->animator->idleActionOpen = false;
    catStartWalk = true;

    MoveTo(_camera, cameraShowPoint->Position(), kGlideSeconds).Ease(Ease::InOutSine);
    RotateTo(_camera, {6, 0, 0}, kGlideSeconds).Ease(Ease::InOutSine).Additive();
    // Slows the cat from 1 to 0.5 over the glide. The start is a fixed 1 and is not read from the
    // cat, and every step goes through SetMove, which keeps it walking with no input.
    TweenValue<float>(
        *this, [] { return 1.0f; }, [this](float speed) { ChangingCatSpeed(speed); }, 0.5f,
        kGlideSeconds);
    onShow.Fire();
}

void CutScene_Final::FadeAway() {
    if (black) {
        black->Owner().SetActive(true);
        black->FadeInOut(0, 1, kFadeSeconds);
    }
    AudioManager& audio = AudioManager::Instance();
    // Set before the music is stopped, so that the new speed holds for its fading out.
    audio.bgmChangeSpeed = 0.8f;
    audio.StopAudioClip(audio.GetMainBGMusic(), true);
}

void CutScene_Final::OnTick() {
    // The flag is tested first, so the cat is not touched before the walk has begun. A cat exactly
    // level with the point has not passed it yet.
    if (!catStartWalk || cat->Position().x <= playerShowPoint->Position().x) return;
    // Lowered at once, so the spirits are set off a single time.
    catStartWalk = false;
    if (spiritsParent) spirits = spiritsParent->GetAllInChildren<SpiritNormal>();
    for (const Ref<SpiritNormal>& spirit : spirits) spirit->ShowStartByTrigger();
}

void CutScene_Final::ChangingCameraRotation(float value) {
    if (_camera) _camera->SetAngles({value, 0, 0});
}

void CutScene_Final::ChangingCatSpeed(float t) {
    if (cat) cat->SetMove(t);
}

}  // namespace talvoro
