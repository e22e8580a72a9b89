/*
 * Plays the finale as a chain of timed coroutines on one object. OnStart sets up the cat, the
 * camera and both lists of spirits, then runs MagmaComing, whose waits add up to 19 s before it
 * hands over to OutOfRoom behind the black overlay. The bloom flare and the shield's flicker run
 * beside that chain, so their own waits do not delay it. OutOfRoom sets t and
 * startFloatingDisppear, and from then on OnTick fades the air stream away frame by frame. The
 * chain ends by switching its own object off.
 */
#include "story/cutscenes/finale.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/cat.h"
#include "cat/controller/fly_control.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/black_fade_in_out.h"
#include "framework/game/game_manager.h"

namespace talvoro {
namespace {

constexpr float kWideView = 40;
constexpr float kUsualView = 20.2f;

// One step of the shield's flicker: the alpha of shieldPic, the _Main_slider of shieldSphere and
// the _TintColor alpha of shieldSphere2.
struct Flicker {
    float picture;
    float sphere;
    float tint;
};
// Six steps of 0.1 s, so 0.6 s in all. The values jump up and down instead of falling evenly,
// which is what makes it a flicker.
constexpr Flicker kFlickers[] = {
    {0.7f, 0.2f, 0.2f},   {0.9f, 0.3f, 0.31f}, {0.5f, 0.15f, 0.15f},
    {0.7f, 0.25f, 0.25f}, {0.3f, 0.1f, 0.1f},  {0.6f, 0.15f, 0.2f},
};

// Children of floatingEffect, each with the tint alpha its fade starts from. If that differs from
// what the material shows by then, the first frame of the fade jumps.
constexpr std::pair<const char*, float> kAirflows[] = {
    {"Effect_Scene_airflow01/airflow01", 0.1f},
    {"Effect_Scene_airflow01/airflow02", 0.196f},
    {"Effect_Scene_airflow01/airflow03", 0.02f},
};
constexpr const char* kDebris[] = {"Effect_Scene_airflow01/dust", "Effect_Scene_airflow01/stone"};

// An empty object gives an empty component, so callers test once for both a missing child and a
// missing component.
template <class T>
Ref<T> On(Ref<Object> object) {
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

// Of the required references, spiritsParent, the two outRoom points, floating and floatingEffect
// are used later with no test for null.
void BossRoomCutScene4::Describe(Schema<BossRoomCutScene4>& schema) {
    schema.Field("spiritsParent", &BossRoomCutScene4::spiritsParent).Required();
    schema.Field("shield", &BossRoomCutScene4::shield);
    schema.Field("shieldPic", &BossRoomCutScene4::shieldPic);
    schema.Field("shieldSphere", &BossRoomCutScene4::shieldSphere);
    schema.Field("shieldSphere2", &BossRoomCutScene4::shieldSphere2);
    schema.Field("lava", &BossRoomCutScene4::lava);
    schema.Field("flyCon", &BossRoomCutScene4::flyCon);
    schema.Field("flyMask", &BossRoomCutScene4::flyMask);
    schema.Field("particleEffects", &BossRoomCutScene4::particleEffects);
    schema.Field("BossBro", &BossRoomCutScene4::BossBro);
    schema.Field("cameraShowPoint", &BossRoomCutScene4::cameraShowPoint);
    schema.Field("black", &BossRoomCutScene4::black);
    schema.Field("outRoomCatPoint", &BossRoomCutScene4::outRoomCatPoint).Required();
    schema.Field("outRoomCameraPoint", &BossRoomCutScene4::outRoomCameraPoint).Required();
    schema.Field("spiritsParent2", &BossRoomCutScene4::spiritsParent2).Required();
    schema.Field("floating", &BossRoomCutScene4::floating).Required();
    schema.Field("floatingEffect", &BossRoomCutScene4::floatingEffect).Required();
    schema.Field("duration", &BossRoomCutScene4::duration);
}

void BossRoomCutScene4::OnStart() {
    // Both lists are taken now, while the parents are active, because SpiritsUnder finds active
    // spirits only. One that wakes later is not in them.
    spirits = SpiritsUnder(spiritsParent);
    spirits2 = SpiritsUnder(spiritsParent2);
    SetShown(shield, true);

    GameManager& hub = GameManager::Instance();
    cat = hub.Player;
    cat->Owner().SetLocalScale(Vec3(1.3f));
    cat->Owner().SetActive(false);
    cat->moveProc->TurnLeft();
    cat->animator->idleActionOpen = false;

    cameraScript = hub._cameraController;
    _camera = cameraScript->Owner();
    cameraBody = _camera->Get<Camera>();
    bloom = _camera->Get<Bloom>();
    hub.SetIfCanChangeWorld(false);
    hub.ShowTimeStart(false);
    cameraScript->FollowsPlayer = false;

    if (!cameraShowPoint) cameraShowPoint = FindObject("CameraPoint");
    if (cameraShowPoint) {
        _camera->SetPosition(cameraShowPoint->Position());
        _camera->SetAngles(cameraShowPoint->Angles());
    }
    cameraBody->fieldOfView = kWideView;
    HoldShake(cameraScript);
    Run(MagmaComing());
}

// The steps in the room, counted from the start: lava at 1 s, the cat at 2.5 s, its leaps at 4.6 s
// and 5.1 s, the flare at 5.3 s, the ride up from 5.6 s, the overlay at 17 s and the move outside
// at 19 s. Changing one wait shifts all the steps after it.
Sequence BossRoomCutScene4::MagmaComing() {
    co_await Seconds(1);
    StartVibrating();
    SetShown(lava, true);

    co_await Seconds(0.5f);
    Cue(BossBro, "part4");

    co_await Seconds(1);
    cat->Owner().SetActive(true);
    cat->animator->idleActionOpen = false;

    co_await Seconds(1.4f);
    cat->SetMove(-1);

    co_await Seconds(0.7f);
    cat->SetMove(-1);
    cat->jumpProc->ForceJump(7, 2, false);

    co_await Seconds(0.5f);
    cat->jumpProc->ForceJump(7, 1, true);

    co_await Seconds(0.2f);
    if (bloom) Run(ShowBloomUp());
    StartSecondPaths(spirits);

    co_await Seconds(0.3f);
    if (flyCon) flyCon->ShowFloating();
    if (particleEffects) particleEffects->Play();
    Drift(cat->Owner(), {-4, 50, 0}, 20);

    co_await Seconds(3);
    Run(ShieldShake());

    co_await Seconds(1);
    Run(cameraScript->ShakeAction(20, {0, 1, 0}, 8));

    co_await Seconds(4.9f);
    cat->moveProc->TurnRight();
    // Starts 8.9 s into the 20 s rise. Both tweens are additive, so the cat goes on rising while
    // it drifts to the right.
    Drift(cat->Owner(), {7, 0, 0}, 10);
    Drift(flyMask, {0, 20, 0}, 13);

    co_await Seconds(2.5f);
    PrepareFade(black, 0.7f, 3);
    RunFade(black);
    StopVibrating();

    // Must be longer than the 0.7 s fade to black and shorter than that plus the 3 s of black, or
    // the jump to the outside would be seen.
    co_await Seconds(2);
    SetShown(lava, false);
    Run(OutOfRoom());
}

void BossRoomCutScene4::Drift(Ref<Object> object, Vec3 offset, float seconds) {
    MoveBy(object, offset, seconds).Additive().Ease(Ease::Linear);
}

// Needs a bloom on the camera, which MagmaComing tests for before running it.
Sequence BossRoomCutScene4::ShowBloomUp() {
    constexpr float kRise = 0.3f;
    const std::vector<Tween> flare = {
        TweenField(*bloom, bloom->threshold, finThreshold, kRise).Keep(),
        TweenField(*bloom, bloom->intensity, finIntensity, kRise).Keep(),
        TweenField(*bloom, bloom->blurSize, finBlurSize, kRise).Keep(),
        TweenField(*bloom, bloom->blurIterations, finBlurIterations, kRise).Keep(),
    };
    // The rise takes 0.3 s, so the flare stands at its height for another 0.3 s. Keep holds the
    // finished tweens until then, so that they can be played backwards to the values they started
    // from; Keep(false) lets them go after that.
    co_await Seconds(0.6f);
    for (const Tween& tween : flare) tween.Keep(false).PlayBackwards();
}

Sequence BossRoomCutScene4::ShieldShake() {
    for (const Flicker& step : kFlickers) {
        if (shieldPic) shieldPic->color.a = step.picture;
        if (shieldSphere) shieldSphere->OwnMaterial()->SetFloat("_Main_slider", step.sphere);
        if (shieldSphere2) shieldSphere2->OwnMaterial()->SetAlpha("_TintColor", step.tint);
        co_await Seconds(0.1f);
    }
    SetShown(shield, false);
}

// Undoes what the room needed (shake, scale, field of view, camera angles) while the screen is
// black, then lets the cat float, walk and land outside.
Sequence BossRoomCutScene4::OutOfRoom() {
    GameManager& hub = GameManager::Instance();
    cameraScript->StopShake();
    // The 20 s rise is only 13.4 s old here, and would go on moving the cat away from the point it
    // is about to be set on.
    KillTweens(cat->Owner());
    cat->SetPosition(outRoomCatPoint->Position());
    cat->Owner().SetLocalScale(Vec3(1));
    cat->SetMove(0);
    cameraBody->fieldOfView = kUsualView;
    _camera->SetAngles({});
    _camera->SetPosition(outRoomCameraPoint->Position());
    hub.ShowTimeStart(true);
    spiritsParent->SetActive(false);
    StartSecondPaths(spirits2);
    hub.IsOutside = false;  // for only then does the air carry

    co_await Seconds(3);
    cat->SetMove(1);

    co_await Seconds(1.5f);
    cat->SetMove(0);
    hub.IsOutside = true;
    // Set together with the flag: OnTick needs the flag and a t above 0. The 5 s wait below leaves
    // room for the default 2 s fade before the object is switched off.
    t = duration;
    startFloatingDisppear = true;
    floating->SetActive(false);

    co_await Seconds(5);
    AudioManager& audio = AudioManager::Instance();
    audio.ChangeGameBGMusic(audio.PlayBGSound(_camera, 0, 0.6f, true), true, 0.6f);
    hub.ShowTimeEnd(true);
    cat->animator->idleActionOpen = true;
    Owner().SetActive(false);
}

void BossRoomCutScene4::OnTick() {
    // Also keeps a duration of 0 away from the divisions below, since t then starts at 0.
    if (!startFloatingDisppear || t <= 0) return;
    t -= Clock::Delta();
    for (const auto& [path, alpha] : kAirflows) airFlowFadeIn(floatingEffect->Child(path), alpha);
    for (const char* path : kDebris) {
        if (const auto debris = On<Particles>(floatingEffect->Child(path))) debris->Stop();
    }
    steamFadeIn(floatingEffect->Child("steam"));
    distortFadeIn(floatingEffect->Child("distortion"));
}

// The alpha falls from value to 0 as t runs down. With a duration of 2 and a value of 0.196, t = 1
// gives 0.098. The last step can take t below 0, and the clamp makes that exactly 0.
void BossRoomCutScene4::airFlowFadeIn(Ref<Object> airflow, float value) const {
    if (const Ref<Renderer> mesh = On<Renderer>(airflow)) {
        mesh->OwnMaterial()->SetAlpha("_TintColor", value * Clamp01(t / duration));
    }
}

void BossRoomCutScene4::steamFadeIn(Ref<Object> steam) const {
    airFlowFadeIn(steam, 0.15f);
}

// Runs from -1 to 0 over the same time; the distortion is driven by a strength and not by an
// alpha.
void BossRoomCutScene4::distortFadeIn(Ref<Object> distortion) const {
    if (const Ref<Renderer> sprite = On<Renderer>(distortion)) {
        sprite->OwnMaterial()->SetFloat("_BumpWaves", -Clamp01(t / duration));
    }
}

}  // namespace talvoro
