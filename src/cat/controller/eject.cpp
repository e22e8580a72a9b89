/*
 * Throws the cat up from a jumper, and brakes the jump less when the jump key is pressed around
 * the launch. Entering clears the last super jump, and OnBodyStay launches as soon as the cat
 * isn't rising. AutoUpdate then counts down to Decide, which picks a normal or a super jump, and
 * Brake takes speed off until its time runs out or the cat stops rising. AnimatorControl reads
 * jumpingOnJumper through the class, not an instance; EndLaunch clears it together with fobidJump.
 */
#include "cat/controller/eject.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/cat.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/input/game_input.h"

namespace talvoro {
namespace {

// Seconds.
constexpr double kEarlyPress = 0.3;
constexpr double kLatePress = 0.2;
constexpr float kDecisionDelay = 0.1f;
constexpr float kBrakingTime = 0.2f;
constexpr float kEffectLife = 2;

// An AttenuationSpeed of 10 takes about 2 off the speed in 0.2 seconds, but only 1.6 with this
// factor, so a super jump keeps more of it.
constexpr float kSuperBraking = 0.8f;

}  // namespace

void Eject::Describe(Schema<Eject>& schema) {
    schema.Field("Effect", &Eject::Effect);
    schema.Field("speedOffSit", &Eject::speedOffSit);
    schema.Field("AttenuationSpeed", &Eject::AttenuationSpeed);
}

void Eject::OnStart() {
    ManagedBehaviour::OnStart();
    GameManager& hub = GameManager::Instance();
    player = hub.Player;
    _ani = Get<Animator>();
    if (speedOffSit <= 0) speedOffSit = 1;
    EndLaunch();
    hub.AddRoleListener(this);
}

// Nothing else would give the jump back.
void Eject::OnDisable() {
    // Does nothing when no launch of this jumper is running, since the shared flag may then belong
    // to another one.
    if (time > 0 || attenuationTime > 0) EndLaunch();
}

void Eject::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    isSuperJump = false;
    raisingEnter = true;
    if (_ani) _ani->SetTrigger("jump");
    GameManager::Instance()._cameraController->resetCamera();
}

void Eject::OnBodyStay(Collider& other) {
    // The Raising check keeps a launched cat that is still inside from being thrown again on the
    // way up.
    if (other.HasTag(TagName::Player) && player && player->state != RoleState::Raising) Launch();
}

void Eject::OnBodyLeave(Collider& other) {
    if (other.HasTag(TagName::Player)) jumpingOnJumper = false;
}

void Eject::Launch() {
    // A key last seen down at 5.0 seconds counts for a launch at 5.2 but not for one at 5.4,
    // unless it is down then too.
    if (Clock::Now() - _inputTime < kEarlyPress || JumpProcess::Key().IsPressed) isSuperJump = true;
    JumpProcess& jump = *player->jumpProc;
    if (jump.multijump) jump.remainJumpTimes = 1;
    _AttenuationSpeed = AttenuationSpeed;
    jump._JumpOnGround(jump.jumpSpeed * speedOffSit);
    player->moveProc->ResetInertia();

    jumpTime = Clock::Now();
    time = kDecisionDelay;
    fobidJump = jumpingOnJumper = true;
    if (std::exchange(raisingEnter, false)) player->animator->CatStartOnJumper(true);
    player->animator->SetJumpActionType(1);
}

void Eject::AutoUpdate() {
    if (JumpProcess::Key().IsPressed) {
        _inputTime = Clock::Now();
        if (Clock::Now() - jumpTime < kLatePress) isSuperJump = true;
    }
    if (player->IsRunning() && player->state == RoleState::Grounded) {
        player->animator->CatStartOnJumper(false);
        player->animator->SetJumpActionType(0);
    }
    // Until this runs out, a press can still turn a normal launch into a super one.
    if (time > 0) {
        time -= Clock::Delta();
        if (time <= 0) Decide();
    }
    if (attenuationTime > 0) Brake();
}

void Eject::Decide() {
    time = 0;
    attenuationTime = kBrakingTime;
    if (!isSuperJump) {
        AudioManager::Instance().PlayJumperSound(Owner());
        return;
    }
    _AttenuationSpeed = kSuperBraking * AttenuationSpeed;
    if (!Effect) return;
    const Placement place{GameManager::Instance().temp, Position() + Vec3(0, 0.2f, 0), Vec3{}};
    Effect.Make(place)->Destroy(kEffectLife);
    AudioManager::Instance().PlayJumpOnJumperSound(Owner());
}

void Eject::Brake() {
    attenuationTime -= Clock::Delta();
    player->jumpProc->jumpInstantSpeed -= _AttenuationSpeed * Clock::Delta();
    if (attenuationTime <= 0 || player->state != RoleState::Raising) EndLaunch();
}

void Eject::EndLaunch() {
    time = attenuationTime = 0;
    fobidJump = jumpingOnJumper = false;
}

// The cat may die in mid-launch, so the remaining speed and the jumper's pose are cleared as well.
void Eject::PlayerDead() {
    EndLaunch();
    isSuperJump = onJumper = false;
    player->jumpProc->jumpInstantSpeed = 0;
    player->animator->CatStartOnJumper(false);
    player->animator->SetJumpActionType(0);
}

}  // namespace talvoro
