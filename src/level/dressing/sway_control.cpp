/*
 * A touch restarts a swing, and AutoUpdate then plays it frame by frame: Bounce works out
 * easingControl from the time since the touch, and Bend, which differs by plant, writes it to the
 * renderer's material. Prepare must run first, from OnStart, to find the renderer and the player;
 * without a player, entering bodies are ignored. The swing ends when Bounce sets finished, which
 * Restart clears for the next one.
 */
#include "level/dressing/sway_control.h"

#include <glm/ext/matrix_transform.hpp>

#include "cat/controller/cat.h"
#include "engine/motion/particles.h"
#include "engine/physics/volumes.h"
#include "engine/render/codecs.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "level/hazards/death_area.h"

namespace talvoro {
namespace {

constexpr float kStrongSwing = 1.5f;  // beyond this a plant takes no new touch
constexpr float kFastestBrush = 5;

// Positive while rising, negative in any other state off the ground, and held to 5 either way: a
// fall at 12 gives -5.
float VerticalBrush(const PlayerControl& cat) {
    if (cat.state == RoleState::Grounded) return 0;
    return cat.state == RoleState::Raising ? std::min(cat.jumpProc->jumpInstantSpeed, kFastestBrush)
                                           : -std::min(cat.fallProc->fallSpeed, kFastestBrush);
}

}  // namespace

void TouchSway::Prepare(const MaterialRef& shared) {
    myRenderer = Get<Renderer>();
    if (myRenderer && shared) myRenderer->material = shared;
    if (const auto hub = GameManager::Existing()) player = hub->Player;
}

void TouchSway::Restart() {
    timer = 0;
    touched = true;
    targetTouchBending = 0;
    touchBending = 1;
    finished = false;
}

float TouchSway::Bounce(float x) {
    const float share = Progress(x, duration);
    if (share >= 1) {
        // A swing still above 0 is first sent to the target, so that one more frame draws it at
        // rest; the next call finds 0 and ends it.
        if (easingControl <= 0) finished = true;
        return targetTouchBending;
    }
    // The sine alone crosses zero at shares near 0.31, 0.63 and 0.94. The divisor damps it and the
    // square root hands over to touchBending, which AutoUpdate is itself easing to 0.
    return Lerp(std::sin(10 * share) / (x + 1.25f) * 8, touchBending, std::sqrt(share));
}

void TouchSway::AutoUpdate() {
    if (!touched) return;
    touchBending = Lerp(touchBending, targetTouchBending, Progress(timer, duration));
    easingControl = Bounce(timer);
    if (finished) return ResetTouchBending();
    if (myRenderer) Bend(*myRenderer->OwnMaterial());
    timer += Clock::Delta();
}

void SwayControl::Describe(Schema<SwayControl>& schema) {
    schema.Field("_myMatrix", &SwayControl::_myMatrix);
    schema.Field("touchPower", &SwayControl::touchPower);
    schema.Field("duration", &SwayControl::duration);
    schema.Field("isReversal", &SwayControl::isReversal);
    schema.Action("ResetTouchBending", &SwayControl::ResetTouchBending);
}

void SwayControl::OnStart() {
    ManagedBehaviour::OnStart();
    Prepare(simpleSwayMaterial);
}

void SwayControl::OnBodyEnter(Collider& other) {
    if (player && std::abs(easingControl) < kStrongSwing) SetTouch(other);
}

// A body that is not the cat reuses the direction and speed of the cat's last brush, both zero
// before the first. FeelCat reads player unchecked, so it must be set before the cat's collider
// comes here.
void SwayControl::SetTouch(Collider& other) {
    if (other.HasTag(TagName::Player)) {
        FeelCat();
        PlaySound();
    } else if (const Ref<DeathArea> rock = other.Get<DeathArea>();
               rock && other.HasTag(TagName::Rock)) {
        _isFacingRight = rock->_isFacingRight;
    }
    intialTouchForce = Player_Speed;
    if (const Ref<BoxVolume> box = Get<BoxVolume>(); box && myRenderer) {
        const Vec3 foot = Position() - Vec3(0, box->size.y / 2, 0);
        myRenderer->OwnMaterial()->SetVector("_TouchBendingPosition", {foot, 0});
    }
    // isReversal has already flipped Player_Direction.x and this undoes it: facing right with
    // input 0.8 gives -0.8 either way. So the flag changes the direction that the material gets,
    // not the turn.
    axis = {0, 0, isReversal ? Player_Direction.x : -Player_Direction.x};
    Restart();
}

void SwayControl::FeelCat() {
    _isFacingRight = !player->moveProc->faceLeft;
    const float facing = _isFacingRight ? 1 : -1;
    const float input = player->moveProc->horizontalInputSpeed;
    const float sideways = (isReversal ? -facing : facing) * std::abs(input);
    Player_Direction = {sideways, VerticalBrush(*player), 0};
    Player_Speed = input > 1 ? 1 : input * facing;
}

void SwayControl::PlaySound() {
    AudioManager::Instance().PlayCrossGrassSoundRandom(Owner());
}

void SwayControl::Bend(Material& material) {
    const float degrees = axis.z * intialTouchForce * easingControl;
    // With axis.z at -0.8, a force of 0.8 and a swing of 2, the turn is -1.28 degrees.
    myMatrix = glm::scale(glm::rotate(Mat4(1), Radians(degrees), {0, 0, 1}), _myMatrix);
    material.SetMatrix("_RotMatrix", myMatrix);
    material.SetVector("_TouchBendingForce", {Player_Direction, easingControl * touchPower});
}

void MushRoomSwayControl::Describe(Schema<MushRoomSwayControl>& schema) {
    schema.Field("touchBendingMaterial", &MushRoomSwayControl::touchBendingMaterial);
    schema.Field("duration", &MushRoomSwayControl::duration);
    schema.Field("bend", &MushRoomSwayControl::bend);
    schema.Field("isRight", &MushRoomSwayControl::isRight);
    schema.Field("RootX", &MushRoomSwayControl::RootX);
    schema.Field("RootY", &MushRoomSwayControl::RootY);
    schema.Field("particles", &MushRoomSwayControl::particles);
    schema.Action("ResetTouchBending", &MushRoomSwayControl::ResetTouchBending);
}

void MushRoomSwayControl::OnStart() {
    ManagedBehaviour::OnStart();
    Prepare(touchBendingMaterial);
    if (!myRenderer) return;
    // Written after Prepare, which may have put another material on the renderer.
    myRenderer->OwnMaterial()->SetFloat("_RootX", RootX);
    myRenderer->OwnMaterial()->SetFloat("_RootY", RootY);
}

void MushRoomSwayControl::OnBodyEnter(Collider&) {
    if (!player || player->state != RoleState::Falling) return;
    // Takes the first emitter that is not playing, so that quick landings can overlap their puffs.
    // With all of them busy the mushroom still nods and sounds, but sheds nothing new.
    const auto idle = std::ranges::find_if(
        particles, [](Ref<Particles> spores) { return spores && !spores->IsPlaying(); });
    if (idle != particles.end()) (*idle)->Play();
    Restart();
    AudioManager::Instance().PlayMushroomSoundRandom(Owner());
}

void MushRoomSwayControl::Bend(Material& material) {
    // The sign of the swing is dropped, so isRight alone picks the side: a swing of -2 with bend
    // 0.5 twists by 1 or by -1.
    material.SetFloat("_Twist", std::abs(easingControl * bend) * (isRight ? 1 : -1));
}

}  // namespace talvoro
