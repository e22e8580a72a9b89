/*
 * Turns the cat's movement state into animator parameters once per tick. Init must run before the
 * first tick, since the rest uses the animator and player it fetches without a check.
 * UpdateAnimation reads the ground, move and jump steps, and leaves the fidgets and the cliff pose
 * to their own methods, which keep timers between ticks. The remaining public methods play one-off
 * actions or set and read single parameters.
 */
#include "cat/controller/animator_control.h"

#include "cat/controller/cat.h"
#include "cat/controller/cliff_detect.h"
#include "cat/controller/eject.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/game_object_pool.h"
#include "framework/input/input_mgr.h"

namespace talvoro {

void AnimatorControl::Describe(Schema<AnimatorControl>& schema) {
    schema.Field("idleActionOpen", &AnimatorControl::idleActionOpen);
    schema.Field("idleActionNum", &AnimatorControl::idleActionNum);
    schema.Field("firstIdleTime", &AnimatorControl::firstIdleTime);
    schema.Field("secondIdleTime", &AnimatorControl::secondIdleTime);
    schema.Field("waitAtCliffTime", &AnimatorControl::waitAtCliffTime);
    schema.Action("CatLookBackToRock", &AnimatorControl::CatLookBackToRock);
}

void AnimatorControl::Init() {
    _animator = Get<Animator>();
    _player = Get<PlayerControl>();
}

void AnimatorControl::OnTick() {
    // Only a cat without the double jump gets this pose from a press; UpdateAnimation clears both
    // flags once the cat is on the ground.
    if (transferDoorJump && JumpProcess::Key().WasPressed && !_player->jumpProc->multijump) {
        _animator->SetBool("transferDoorJump", true);
    }
    UpdateAnimation();
}

void AnimatorControl::UpdateAnimation() {
    Animator& animator = *_animator;
    const PlayerControl& cat = *_player;
    const GroundDetect& ground = *cat.groundDct;
    const MoveProcess& move = *cat.moveProc;
    // With no closed ground below, the height counts as infinite, so a void allows the Falling
    // pose and rules out the one for ice.
    const float height = ground.isClosedGround ? ground.disGround : kInfinity;
    const bool blocked = !(move.faceLeft ? move.movDct->moveToLeft : move.movDct->moveToRight);

    // Falls close to the ground aren't shown: at a height of 0.2 the state may be Falling, yet the
    // parameter stays false.
    animator.SetBool("Falling", cat.state == RoleState::Falling && height >= 0.3f);
    // Raising wins over the ground probe, so a jump counts as airborne even while ground is still
    // detected.
    animator.SetBool("Ground", ground.IsOnGround() && cat.state != RoleState::Raising);
    animator.SetBool("Raising", cat.state == RoleState::Raising);
    animator.SetBool("Floating", cat.isFloating);
    animator.SetBool("VerticalInput", VerticalInput);
    animator.SetFloat("InputH", std::abs(move.horizontalInputSpeed));
    if (idleActionOpen) UpdateIdleAction();
    animator.SetBool("AgainstWall", blocked && ground.slope <= 0.3f);
    animator.SetFloat("DisToGround", ground.disGround);
    animator.SetBool("OnIceGround", ground.isHitIce && height < 0.5f);
    animator.SetBool("IsDoubleJump", cat.jumpProc->multijump);
    animator.SetBool("OnJumper", Eject::onJumper);
    animator.SetBool("JumpingOnJumper", Eject::jumpingOnJumper);
    animator.SetInt("DoubleJumpNum", cat.jumpProc->remainJumpTimes);
    UpdateCliffPose();
    if (cat.isFloating) {
        animator.SetBool("FloatingInput", move.horizontalInputSpeed != 0 || VerticalInput);
    }
    if (ground.IsOnGround()) {
        transferDoorJump = false;
        animator.SetBool("transferDoorJump", false);
    }
    animator.SetBool("FaceLeft", move.faceLeft);
}

void AnimatorControl::UpdateIdleAction() {
    const GroundDetect& ground = *_player->groundDct;
    const MoveProcess& move = *_player->moveProc;
    const bool idle = ground.IsOnGround() && ground.slope < _player->maxFrictionSlope &&
                      move.lastFrameSpeedVector == Vec3{} && move.horizontalInputSpeed == 0;
    // Stays 0 except in the tick in which a fidget is picked, so the animator gets the number for
    // one tick only.
    int idleActionIndex = 0;
    idleTimeCount += _player->deltaTime;
    if (!idle) {
        idleTimeCount = 0;
        isFirstIdleTime = true;
        lastIdleActionIndex = 0;
    } else if (idleTimeCount >= (isFirstIdleTime ? firstIdleTime : secondIdleTime)) {
        // With the default times the first fidget comes after 5 seconds of rest and the later ones
        // 10 seconds apart; any movement starts over at 5.
        idleTimeCount = 0;
        isFirstIdleTime = false;
        idleActionIndex = RandomIdleAction();
    }
    _animator->SetInt("IdleActionIndex", idleActionIndex);
}

int AnimatorControl::RandomIdleAction() {
    int pick = 0;
    // Draws again until the pick differs from the last one. With a single fidget that could never
    // happen, so the loop then ends after one draw.
    do {
        pick = Dice().Range(1, idleActionNum + 1);
    } while (idleActionNum > 1 && pick == lastIdleActionIndex);
    lastIdleActionIndex = pick;
    return pick;
}

void AnimatorControl::UpdateCliffPose() {
    // isCliff isn't refreshed while the cat walks, so the input is checked here as well.
    const bool waiting = _player->cliffDct->isCliff && _player->moveProc->horizontalInputSpeed == 0;
    atCliffTime = waiting ? atCliffTime + _player->deltaTime : 0;
    _animator->SetBool("cliff", atCliffTime > waitAtCliffTime);
}

void AnimatorControl::DoubleJumpEffect(Vec3 pos) {
    _animator->Play("DoubleJump");
    AudioManager::Instance().PlayDoubleJumpSoundRandom(Owner(), 0.25f);
    GameObjectPool::Instance().DoubleJumpEffect(pos);
}

void AnimatorControl::SetJumpActionType(int num) {
    _animator->SetFloat("JumpRandomIndex", static_cast<float>(num));
}

int AnimatorControl::GetJumpActionType() const {
    return _animator->GetInt("JumpRandomIndex");
}

void AnimatorControl::CatStartOnJumper(bool flag) {
    _animator->SetBool("startOnJumper", flag);
}

bool AnimatorControl::GetCatStartOnJumper() const {
    return _animator->GetBool("startOnJumper");
}

void AnimatorControl::CatLookBackToRock() {
    _animator->SetTrigger("lookBackToRock");
}

void AnimatorControl::JumpInMagicDoor() {
    _player->SetMove(0);
    GameManager::Instance().input->inputAvailable = false;
    _animator->SetTrigger("JumpInMagicDoor");
}

}  // namespace talvoro
