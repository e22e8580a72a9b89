/*
 * Turns a held key into take-offs, then lifts the cat frame by frame. JumpOnGround chooses between
 * a jump from the ground and one in the air, and both end in TakeOff, which moves nothing itself:
 * it sets the state and jumpInstantSpeed. Raise spends that speed over the updates that follow and
 * hands over to falling once it is gone. The choice rests on what GroundDetect's last probe
 * stored.
 */
#include "cat/controller/jump_process.h"

#include "cat/controller/cat.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"

namespace talvoro {

void JumpProcess::Describe(Schema<JumpProcess>& schema) {
    schema.Field("multijump", &JumpProcess::multijump);
    schema.Field("jumpSpeed", &JumpProcess::jumpSpeed);
    schema.Field("jumpHigher", &JumpProcess::jumpHigher);
    schema.Field("jumpAttenuation", &JumpProcess::jumpAttenuation);
}

const InputAction& JumpProcess::Key() {
    return GameManager::Instance().input->catInput->KeyA;
}

void JumpProcess::Init() {
    role = Get<PlayerControl>();
    movDct = Get<MoveDetect>();
    groundDct = Get<GroundDetect>();
    _animator = Get<AnimatorControl>();
    ejectLayer = LayerMask::Of({"Eject"});
}

void JumpProcess::JumpOnGround() {
    // Must come first: a cat that has just walked off a ledge gets its air jumps here, in time for
    // the remainJumpTimes test below.
    SettingJumpTime();
    if (Key().WasPressed) readyJump = true;
    if (!Key().IsPressed || !readyJump) return;

    MoveProcess& move = *role->moveProc;
    if ((groundDct->IsOnGround() && groundDct->IsStandable()) || groundDct->IsOnIceground()) {
        // Returns instead of trying the air jump, so a cat that has only just landed spends
        // nothing and the press stays armed.
        if (groundDct->timeStand < groundDct->minTimeStand) return;
        move.lastSlideVector = role->slideProc->slideVector;
        _JumpOnGround(jumpSpeed);
    } else if (remainJumpTimes >= 1) {
        move.ResetTurnLoss();
        move.lastSlideVector = role->slideProc->slideVector;
        _JumpInTheSky(jumpSpeed, true);
    }
}

void JumpProcess::SettingJumpTime() {
    if (role->state == RoleState::Raising || groundDct->IsSupported()) return;
    // Granted only on leaving Grounded. The next call finds Falling, so jumps already spent in the
    // air aren't refilled.
    if (role->state == RoleState::Grounded) GrantLedgeJumps();
    role->state = RoleState::Falling;
}

void JumpProcess::ForceJump(float speed, int times, bool isMultijump) {
    if (times <= 0) return;
    remainJumpTimes = times;
    _JumpInTheSky(speed, isMultijump);
}

void JumpProcess::_JumpOnGround(float speed) {
    const bool hasGrip = groundDct->slope < role->maxFrictionSlope || role->slideProc->isWedged;
    if (groundDct->IsOnIceground() || (groundDct->isClosedGround && hasGrip)) TakeOff(speed);
}

void JumpProcess::_JumpInTheSky(float speed, bool isMultijump) {
    // The pad's own launch is about to take over.
    if (role->state != RoleState::Raising && IsOverJumper()) return;
    if (isMultijump) _animator->DoubleJumpEffect(Position());
    --remainJumpTimes;
    TakeOff(speed);
}

bool JumpProcess::IsOverJumper() const {
    for (const float offset : {0.0f, -0.5f, 0.5f}) {
        const Vec2 from(Position() + Owner().Right() * offset);
        if (CastRay(from, {0, -1}, 1, ejectLayer, Triggers::See)) return true;
    }
    return false;
}

void JumpProcess::TakeOff(float speed) {
    readyJump = false;
    role->state = RoleState::Raising;
    jumpInstantSpeed = speed;
}

void JumpProcess::Raise() {
    if (jumpInstantSpeed <= 0) {
        if (role->state == RoleState::Raising) OnBeginFalling();
        return;
    }
    // With a 0.02 s step and speed 7 the rise is 0.14, or 0.217 with the key held and jumpHigher
    // at 0.55.
    float rise = role->deltaTime * jumpInstantSpeed * (Key().IsPressed ? 1 + jumpHigher : 1);
    // This frame's walk may have taken it under a ceiling, and a launch outruns the usual probe.
    movDct->CheckUp(rise);
    if (!movDct->moveToUp) {
        jumpInstantSpeed = 0;
        return;
    }
    // remainDisUp is 0 when there is no ceiling; capping by it then would push the cat down by
    // 0.4.
    if (movDct->remainDisUp > 0)
        rise = std::min(rise, movDct->remainDisUp - MoveDetect::kCeilingGap);
    Owner().Translate({0, rise, 0});
    jumpInstantSpeed = std::max(jumpInstantSpeed - jumpAttenuation * role->deltaTime, 0.0f);
}

void JumpProcess::OnBeginFalling() {
    role->state = RoleState::Falling;
    role->fallProc->fallSpeed = 0;
}

}  // namespace talvoro
