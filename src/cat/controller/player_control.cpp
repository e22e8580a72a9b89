/*
 * Connects the cat's parts and runs them in a fixed order on each tick. They share its state,
 * deltaTime and isFloating. Walking and jumping work from the ground found on the tick before; the
 * probe at the end measures where they left the cat, and may land it.
 */
#include "cat/controller/player_control.h"

#include "cat/controller/cat.h"
#include "cat/controller/cliff_detect.h"
#include "cat/controller/eject.h"
#include "engine/scene/schema.h"

namespace talvoro {

void PlayerControl::Describe(Schema<PlayerControl>& schema) {
    schema.Field("maxFrictionSlope", &PlayerControl::maxFrictionSlope);
    schema.Field("transforDoorSpeed", &PlayerControl::transforDoorSpeed);
    schema.Action("SetMove", &PlayerControl::SetMove);
}

void PlayerControl::Init() {
    // GroundDetect lands only a cat that isn't Grounded yet, so starting in Falling lets the first
    // probe do the full landing.
    state = RoleState::Falling;
    groundDct = Get<GroundDetect>();
    groundDct->Init();
    jumpProc = Get<JumpProcess>();
    jumpProc->Init();
    fallProc = Get<FallProcess>();
    fallProc->Init();
    slideProc = Get<SlideProcess>();
    slideProc->Init();
    moveProc = Get<MoveProcess>();
    moveProc->Init();
    cliffDct = Get<CliffDetect>();
    animator = Get<AnimatorControl>();
    animator->Init();
    // The level before may have been left in the middle of a launch.
    Eject::ClearFlags();
}

void PlayerControl::SetMove(float value) {
    moveProc->horizontalInputSpeed = value;
}

void PlayerControl::SetExternalMove(float value) {
    moveProc->horizontalInputSpeed = 0;
    moveProc->lastFrameSpeedVector.x = transforDoorSpeed * value;
    moveProc->turnCount = 0;
}

void PlayerControl::Remove() {
    // Otherwise the rise would resume on return, and the probe in Restore couldn't land the cat
    // while the speed is above 0.
    jumpProc->jumpInstantSpeed = 0;
    Owner().SetActive(false);
    Owner().SetParent({});
}

void PlayerControl::Restore() {
    Owner().SetActive(true);
    // Its first fall must be measured here, not where it was taken away.
    groundDct->Probe();
}

void PlayerControl::OnTick() {
    deltaTime = std::min(Clock::Delta(), kLongestStep);
    if (!isFloating) {
        moveProc->UpdateByParent();
        jumpProc->UpdateByParent();
        fallProc->UpdateByParent();
    }
    if (slideProc->IsRunning()) slideProc->UpdateByParent();
    // Last, because KeepToGround compares the gap under the feet with the strides that walking and
    // sliding have just made.
    groundDct->UpdateByParent();
}

}  // namespace talvoro
