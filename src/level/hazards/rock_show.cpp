/*
 * Stages a rockfall: takes control from the cat, plays a timed sequence of camera, spikes, sound
 * and dust, lets the rocks go and gives control back. Begin starts a long version on the first
 * visit from a checkpoint, or else a short one, and switches off this show and its partner. Both
 * versions end in GiveBack, as does OnDisable, and holding records what has to be returned. The
 * three trigger classes pass the constructor a manner, which picks the spikes, the releaser and
 * the optional steps.
 */
#include "level/hazards/rock_show.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/cat.h"
#include "engine/motion/particles.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"
#include "level/hazards/rock_releasers.h"
#include "level/hazards/spikes.h"

namespace talvoro {
namespace {

constexpr int kChaseMusic = 2;
constexpr float kCameraDepth = -40;

template <class Spike>
Sequence SlideOneAFrame(Ref<Object> row, void (Spike::*slide)()) {
    // The list is taken once, but the walk lasts a frame for each entry, 20 frames for 20 spikes.
    // A spike can be gone before its turn, so it is checked when that comes.
    const std::vector<Ref<Spike>> ciList = row->GetAllInChildren<Spike>();
    for (const Ref<Spike>& spike : ciList) {
        if (spike) ((*spike).*slide)();
        co_await NextFrame();
    }
}

}  // namespace

void RockShow::Describe(Schema<RockShow>& schema) {
    schema.Field("IsActive", &RockShow::IsActive);
    schema.Field("NeedHiddenNode", &RockShow::NeedHiddenNode);
    schema.Field("dustEffectParent", &RockShow::dustEffectParent);
    schema.Field("cameraMoveTarget", &RockShow::cameraMoveTarget);
    schema.Field("PlayNormal", &RockShow::PlayNormal);
}

void RockShow::OnStart() {
    _mainCamera = GameManager::Instance()._cameraController;
}

void RockShow::OnBodyEnter(Collider& other) {
    if (!IsActive || !other.HasTag(TagName::Player)) return;
    AudioManager& audio = AudioManager::Instance();
    audio.ChangeGameBGMusic(audio.PlayBGSound(_mainCamera->Owner(), kChaseMusic, 0, false), true,
                            1);
    Entered();
}

void RockShow::Begin() {
    LevelStart();
    IsActive = false;
    if (const Ref<RockShow> partner = Partner()) partner->IsActive = false;
}

void RockShow::LevelStart() {
    GameManager& hub = GameManager::Instance();
    // Input goes off before the cat is stopped, so that a held key can't start it again. Without
    // holding set here, GiveBack would return nothing.
    hub.input->inputAvailable = false;
    holding = Holding::Input;
    StopCat();
    // Press_first clears the checkpoint's flag, so a retry from there gets the short version.
    Run(!PlayNormal && hub.CurCheckPoint->IsFirstTime ? Press_first() : Press_normal());
}

void RockShow::StopCat() {
    GameManager::Instance().Player->SetMove(0);
}

// With a look back the rocks go at 6.1 seconds and control returns at 6.6; without it both come
// 0.3 earlier. The pan runs from 1.7 to 3.4. The spikes start at 3.2 and aren't awaited, so their
// number doesn't delay the rest.
Sequence RockShow::Press_first() {
    GameManager& hub = GameManager::Instance();
    _mainCamera->FollowsPlayer = false;
    hub.CurCheckPoint->IsFirstTime = false;
    hub.ShowTimeStart(true);
    holding = Holding::ShowTime;
    co_await Seconds(1.7f);

    if (cameraMoveTarget) {
        const Vec3 view{Vec2(cameraMoveTarget->Position()), kCameraDepth};
        pan = MoveTo(_mainCamera->Owner(), view, 1.7f).Ease(Ease::OutSine);
    }
    co_await Seconds(1.5f);
    Run(AfterStoneDown());
    co_await Seconds(1);
    RaiseDust();
    co_await Seconds(0.8f);

    _mainCamera->FollowsPlayer = true;
    if (manner.aimsCameraAfresh) _mainCamera->resetCamera();
    Rumble();
    co_await Seconds(0.8f);

    if (manner.catLooksBack) {
        if (!hub.Player->moveProc->faceLeft) hub.Player->animator->CatLookBackToRock();
        co_await Seconds(0.3f);
    }
    ReleaseRocks();
    co_await Seconds(0.5f);
    GiveBack();
}

// The rumble comes at 0.7 seconds, the rocks at 1.7 and control at 2.7, and the camera isn't
// touched.
Sequence RockShow::Press_normal() {
    co_await Seconds(0.7f);
    Rumble();
    co_await Seconds(1);
    Run(AfterStoneDown());
    ReleaseRocks();
    co_await Seconds(1);
    RaiseDust();
    GiveBack();
}

Sequence RockShow::AfterStoneDown() {
    if (!NeedHiddenNode) co_return;
    if (manner.family == Family::Deep) {
        co_await SlideOneAFrame(NeedHiddenNode, &DiciMove::Move);
    } else {
        co_await SlideOneAFrame(NeedHiddenNode, &DiCiMove_Layer1::NailMoveMoveRandom);
    }
}

void RockShow::RaiseDust() {
    if (!manner.raisesDust || !dustEffectParent) return;
    for (const Ref<Particles>& dust : dustEffectParent->GetAllInChildren<Particles>()) {
        dust->Play();
        dust->Owner().Destroy(3);
    }
}

void RockShow::Rumble() {
    AudioManager::Instance().PlayLevelItemSpecialSound(Owner(), 0, false, 0.5f);
}

void RockShow::ReleaseRocks() {
    const Ref<RockReleaser> releaser = manner.family == Family::Deep
                                           ? Ref<RockReleaser>(Get<RockFallDown>())
                                           : Ref<RockReleaser>(Get<RockFallDown2D>());
    if (releaser) releaser->RockDown();
}

void RockShow::GiveBack() {
    // Emptying holding first makes a second call return early, as when the object is disabled
    // after its show has ended. The hub may already be gone by then, hence the null checks.
    const Holding held = std::exchange(holding, Holding::Nothing);
    GameManager* hub = GameManager::Existing();
    if (held == Holding::Nothing || !hub || !hub->input) return;
    pan.Kill();
    if (held == Holding::ShowTime) hub->ShowTimeEnd(true);
    // A dead cat gets its input from the checkpoint.
    hub->input->inputAvailable = !hub->playerIsDead;
}

void RockShow::OnDisable() {
    // The sequences stop first, or a waiting one could go on to release rocks after control is
    // back.
    StopSequences();
    GiveBack();
}

CaveRockTrigger::CaveRockTrigger()
    : RockShow({.family = Family::Deep,
                .raisesDust = true,
                .aimsCameraAfresh = false,
                .catLooksBack = true}) {}

void CaveRockTrigger::Describe(Schema<CaveRockTrigger>& schema) {
    schema.Extends<RockShow>();
    schema.Field("otherTrigger", &CaveRockTrigger::otherTrigger);
}

void CaveRockTrigger::OnTick() {
    // The flag is cleared as it is read, so one request begins one show.
    if (std::exchange(levelStart, false)) Begin();
}

CaveRockTrigger2D::CaveRockTrigger2D()
    : RockShow({.family = Family::Flat,
                .raisesDust = true,
                .aimsCameraAfresh = true,
                .catLooksBack = true}) {}

void CaveRockTrigger2D::Describe(Schema<CaveRockTrigger2D>& schema) {
    schema.Extends<RockShow>();
    schema.Field("otherTrigger", &CaveRockTrigger2D::otherTrigger);
}

RockTrigger::RockTrigger()
    : RockShow({.family = Family::Flat,
                .raisesDust = false,
                .aimsCameraAfresh = true,
                .catLooksBack = false}) {}

void RockTrigger::Describe(Schema<RockTrigger>& schema) {
    schema.Extends<RockShow>();
    schema.Field("otherTrigger", &RockTrigger::otherTrigger);
}

void RockTrigger::StopCat() {
    GameManager::Instance().Player->moveProc->horizontalInputSpeed = 0;
}

}  // namespace talvoro
