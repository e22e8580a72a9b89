/*
 * Switches the cat between two worlds that lie _changeDistance apart in height, and covers the
 * jump with a dissolve. SwitchWorld moves cat and camera in one step and flips the hub's
 * IsOutside; from then on OnTick lets changeEffect grow the dissolve until it passes endDmount and
 * the overlay is put away. The second camera is kept at the matching spot in the other world, so
 * during the dissolve it looks at the world just left. IsOutside gives the sign of each offset,
 * which makes the order around the flip matter.
 */
#include "framework/game/change_world.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/player_control.h"
#include "cat/controller/rock_escape.h"
#include "engine/audio/sound_source.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/render/camera.h"
#include "engine/render/codecs.h"
#include "engine/render/drawing.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/switch_veil.h"
#include "framework/input/input_mgr.h"

namespace talvoro {
namespace {

constexpr float kNatureVolume = 0.6f;
constexpr float kSwitchVolume = 0.3f;
constexpr Vec2 kCircleAtRest{5.7f, 3.2f};

void SetActive(Ref<Object> object, bool active) {
    if (object) object->SetActive(active);
}

// The first spawn asks for the ambience before there is any.
void Swap(Ref<SoundSource> from, Ref<SoundSource> to) {
    // A null end is skipped, so the same call can also just silence one ambience. One that already
    // plays isn't started again.
    if (from && from->IsPlaying()) from->Pause();
    if (to && !to->IsPlaying()) to->Play();
}

}  // namespace

void ChangeWorld::Describe(Schema<ChangeWorld>& schema) {
    schema.Field("canChange", &ChangeWorld::canChange);
    schema.Field("otherWorldTex", &ChangeWorld::otherWorldTex);
    schema.Field("otherWorldEffect", &ChangeWorld::otherWorldEffect);
    schema.Field("_changeDistance", &ChangeWorld::_changeDistance);
    schema.Field("waitTime", &ChangeWorld::waitTime);
    schema.Field("circleEffect", &ChangeWorld::circleEffect);
    schema.Field("effect", &ChangeWorld::effect);
    schema.Field("disappear", &ChangeWorld::disappear);
    schema.Field("zoomSpeed", &ChangeWorld::zoomSpeed);
    schema.Field("dissolve", &ChangeWorld::dissolve);
    schema.Field("destructionSpeed", &ChangeWorld::destructionSpeed);
    schema.Field("initDmount", &ChangeWorld::initDmount);
    schema.Field("endDmount", &ChangeWorld::endDmount);
    schema.Action("SwitchWorld", &ChangeWorld::SwitchWorld);
}

void ChangeWorld::OnCreate() {
    const GameManager& hub = GameManager::Instance();
    _Maincamera = hub.CameraFor(*this).Owner();
    Needs(hub.input, "the InputMgr on the level's hub");
    trailNode = Needs(hub.Player, "the level's cat").Owner().Child("trail");
    SetCameraAndMask(false);
}

void ChangeWorld::OnStart() {
    if (!_Maincamera) return;
    AudioManager& audio = AudioManager::Instance();
    outsideWorldSound = audio.PlayWorldNatureSound(_Maincamera, 2, true, kNatureVolume);
    insideWorldSound = audio.PlayWorldNatureSound(_Maincamera, 3, true, kNatureVolume);
    // Both sources wait paused until PlayOutsideNature or PlayInsideNature picks one.
    Swap(outsideWorldSound, nullptr);
    Swap(insideWorldSound, nullptr);
}

void ChangeWorld::OnTick() {
    if (!_Maincamera) return;
    if (inSwitch) changeEffect();
    PlaceOtherCamera();

    const GameManager& hub = GameManager::Instance();
    const bool allowed = canChange && hub.input->inputAvailable && !hub.Paused &&
                         !hub._cameraController->_moveByTime;
    // CooledDown comes before the key test because it also counts the time; behind it, the count
    // would advance only on frames with a press. While switching isn't allowed it isn't called,
    // and the cooldown stands still.
    if (allowed && CooledDown() && hub.input->catInput->LeftBumper.WasPressed) {
        _startCount = true;
        SwitchWorld();
    }
}

bool ChangeWorld::CooledDown() {
    if (!_startCount) return true;
    // With waitTime 1, a _time of 0.98 and a frame of 0.03 give 1.01: both flags clear, _time
    // returns to 0 and a press counts in this same frame.
    _time += Clock::Delta();
    duringCD = _startCount = _time < waitTime;
    if (!duringCD) _time = 0;
    return !duringCD;
}

Vec3 ChangeWorld::ToOtherWorld() const {
    // With a distance of 100, outside gives -100 and inside 100, so two switches cancel out.
    return {0, GameManager::Instance().IsOutside ? -_changeDistance : _changeDistance, 0};
}

// Its world stays read ahead, so that a switch finds its pictures ready.
void ChangeWorld::PlaceOtherCamera() {
    if (!otherWorldTex) return;
    otherWorldTex->SetPosition(_Maincamera->Position() + ToOtherWorld());
    if (const Ref<Camera> camera = OtherCamera()) ExpectView(camera->GetFrustum());
}

void ChangeWorld::SwitchWorld() {
    GameManager& hub = GameManager::Instance();
    // A switch during a running dissolve keeps its amount and carries on from there; only a new
    // one starts at initDmount.
    if (!std::exchange(inSwitch, true)) dMount = initDmount;
    SetActive(trailNode, false);
    SetCameraAndMask(true);

    // Taken before IsOutside flips; afterwards the same call points back to the world being left.
    const Vec3 offset = ToOtherWorld();
    hub.IsOutside = !hub.IsOutside;
    AudioManager::Instance().PlaySwitchWorldSound(_Maincamera, hub.IsOutside ? 1 : 0,
                                                  kSwitchVolume);
    hub.IsOutside ? PlayOutsideNature() : PlayInsideNature();

    hub.Player->Owner().Translate(offset);
    // Looks for rock at the spot already reached, so it must follow the move. The camera gets the
    // plain offset without this nudge.
    hub.Player->Owner().Translate({WayOutOfRock(Vec2(hub.Player->Position())), 0});
    _Maincamera->Translate(offset);
    hub._cameraController->SetNewPos(offset);
    PlaceOtherCamera();
    // Switched back during the dissolve, it shows the other world now.
    if (const Ref<Camera> other = OtherCamera(); other && other->target) other->target->Afresh();
    // Needs cat and camera both moved, as the centre is the cat's place in the camera's view.
    AimDissolve();
    PlayEffects();
    SetActive(trailNode, true);
}

void ChangeWorld::PlayEffects() {
    const Vec3 cat = GameManager::Instance().Player->Position();
    if (effect) {
        effect->SetPosition(cat);
        if (const Ref<Particles> burst = effect->GetInChildren<Particles>()) burst->Play();
    }
    if (disappear) {
        disappear->SetPosition(cat + Vec3(0, 3, 0));
        if (const Ref<Animator> animator = disappear->Get<Animator>()) animator->SetTrigger("Play");
    }
}

// The new world spreads from the cat.
void ChangeWorld::AimDissolve() {
    const GameManager& hub = GameManager::Instance();
    const Ref<Camera> camera = _Maincamera->Get<Camera>();
    if (!dissolve || !camera) return;
    dissolve->SetVector("_Centre", {camera->WorldToViewport(hub.Player->Position()), 0, 0});
    dissolve->SetFloat("_Inwards", hub.IsOutside ? 0 : 1);
    dissolve->SetFloat("_DissAmount", dMount);
    // The old world's camera needn't draw where the new one has wholly taken over.
    if (const Ref<Camera> other = OtherCamera()) {
        // Worked out from the values just set on the dissolve, so it has to come after them.
        other->hiddenLater = SwitchVeil::Passed(*dissolve, {camera->Aspect(), 1});
    }
}

Ref<Camera> ChangeWorld::OtherCamera() const {
    return otherWorldTex ? otherWorldTex->Get<Camera>() : nullptr;
}

void ChangeWorld::changeEffect() {
    // From 0 to an endDmount of 1 at a speed of 0.5 this takes about two seconds, ending on the
    // first frame past 1.
    dMount += Clock::Delta() * destructionSpeed;
    AimDissolve();
    inSwitch = dMount <= endDmount;
    if (circleEffect) {
        const Vec3 scale = circleEffect->LocalScale();
        const Vec2 grown = Vec2(scale) + Clock::Delta() * zoomSpeed;
        // The last frame puts the circle back to its resting size, ready for the next switch.
        circleEffect->SetLocalScale({inSwitch ? grown : kCircleAtRest, scale.z});
    }
    if (inSwitch) return;
    if (dissolve) dissolve->SetFloat("_DissAmount", initDmount);
    if (const Ref<Camera> other = OtherCamera()) other->hiddenLater.clear();  // for the previews
    SetCameraAndMask(false);
}

void ChangeWorld::PlayInsideNature() {
    Swap(outsideWorldSound, insideWorldSound);
}

void ChangeWorld::PlayOutsideNature() {
    Swap(insideWorldSound, outsideWorldSound);
}

void ChangeWorld::SetCameraAndMask(bool value) {
    for (const Ref<Object>& part : {otherWorldTex, otherWorldEffect, circleEffect}) {
        SetActive(part, value);
    }
}

}  // namespace talvoro
