/*
 * Drops a cat that nothing supports, never past the ground that GroundDetect reports. Once Init
 * has found its partners, UpdateByParent measures again if the cat moves sideways, then decides
 * whether a fall begins, then moves it, so a new fall moves in the same frame. Nothing here sets
 * the state back to Grounded.
 */
#include "cat/controller/fall_process.h"

#include "cat/controller/cat.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr float kSnapHeight = 0.1f;
constexpr float kSlidingFallSpeed = 4;

}  // namespace

void FallProcess::Describe(Schema<FallProcess>& schema) {
    schema.Field("fallAccelerateSpeed", &FallProcess::fallAccelerateSpeed);
    schema.Field("maxFallSpeed", &FallProcess::maxFallSpeed);
    schema.Field("fallSpeedFromFloating", &FallProcess::fallSpeedFromFloating);
}

void FallProcess::Init() {
    role = Get<PlayerControl>();
    groundDct = Get<GroundDetect>();
}

void FallProcess::UpdateByParent() {
    if (!IsRunning()) return;
    // A fall can be longer than the cat's legs, so it must be measured where the walk has taken it.
    const MoveProcess& move = *role->moveProc;
    if (role->state == RoleState::Falling && (move.isInputMoving || move.isInertiaMoving)) {
        groundDct->Probe();
    }
    CheckBeforeFalling();
    Falling();
}

void FallProcess::CheckBeforeFalling() {
    if (role->state == RoleState::Raising || groundDct->IsSupported()) return;
    if (role->state == RoleState::Grounded || groundDct->IsOnIceground()) {
        role->moveProc->lastSlideVector = role->slideProc->slideVector;
        role->jumpProc->GrantLedgeJumps();
    }
    role->state = RoleState::Falling;
}

void FallProcess::Falling() {
    // Without ground the height is infinite, so the snap is skipped and the fall takes its full
    // step.
    const float height = groundDct->isClosedGround ? groundDct->actualDisGround : kInfinity;
    if (role->state == RoleState::Grounded && height < kSnapHeight && height != 0) {
        Owner().Translate({0, -height, 0});
    }
    if (role->state != RoleState::Falling) return;

    const float step = fallSpeed * role->deltaTime;
    Owner().Translate({0, -std::min(step, height), 0});
    if (height < step) return;
    // Set again each frame, so a sliding fall does not build up: at 25 and 0.02 s it stays at 4 +
    // 0.5 = 4.5.
    if (role->slideProc->isSliding) fallSpeed = kSlidingFallSpeed;
    if (fallSpeed < maxFallSpeed) fallSpeed += fallAccelerateSpeed * role->deltaTime;
}

}  // namespace talvoro
