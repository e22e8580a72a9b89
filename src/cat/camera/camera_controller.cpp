/*
 * Moves the level's camera after the cat late in each tick. The horizontal and vertical steps
 * choose the point to follow and adjust two catch-up rates; Move then closes part of the gap at
 * those rates and holds the result within the limit of the present world. Init must come first, as
 * it supplies the cat and the rest depth. While FollowsPlayer is off, scripted steps run instead,
 * and a shake is stepped in either mode.
 */
#include "cat/camera/camera_controller.h"

#include "cat/camera/camera_limit.h"
#include "cat/camera/smooth_damp.h"
#include "cat/controller/player_control.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/save/global_config.h"

namespace talvoro {
namespace {

constexpr float kRestDepthAhead = 8;  // of where the camera is placed
constexpr float kStillSpeed = 0.1f;
constexpr float kSettleTime = 0.1f;  // of the follow rates, back to their base
constexpr Vec3 kRespawnOffset{0, 3, 0};

// The caller keeps the velocity between frames, so a change of rate is itself smooth. Setting that
// velocity to 0 makes the next change start gently.
void Damp(float& value, float target, float& velocity, float smoothTime) {
    value = SmoothDamp(value, target, velocity, smoothTime, Clock::Delta());
}

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
    using Self = CameraController;
    schema.Field("FollowsPlayer", &Self::FollowsPlayer);
    schema.Field("alwaysOffset", &Self::alwaysOffset);
    schema.Field("CameraOffset", &Self::CameraOffset);
    schema.Field("LookAheadTriggerVertical", &Self::LookAheadTriggerVertical);
    schema.Field("SmoothSpeed", &Self::SmoothSpeed);
    schema.Field("maxSmoothSpeed", &Self::maxSmoothSpeed);
    schema.Field("smoothTimeHorizontal", &Self::smoothTimeHorizontal);
    schema.Field("smoothTimeVertical", &Self::smoothTimeVertical);
    schema.Field("SmoothZSpeed", &Self::SmoothZSpeed);
    schema.Field("outLimit", &Self::outLimit);
    schema.Field("inLimit", &Self::inLimit);
    schema.Field("limitAvailable", &Self::limitAvailable);
    schema.Field("BlackBarUp", &Self::BlackBarUp);
    schema.Field("BlackBarDown", &Self::BlackBarDown);
    schema.Field("whiteEffect", &Self::whiteEffect);
    schema.Action("resetCamera", &Self::resetCamera);
    schema.Action("SetSpeed", &Self::SetSpeed);
    schema.Action("SetTargetTrans", &Self::SetTargetTrans);
    schema.Action("StopShake", &Self::StopShake);
    schema.Action("BlackBarFadeIn", &Self::BlackBarFadeIn);
    schema.Action("BlackBarFadeOut", &Self::BlackBarFadeOut);
    schema.Action("WhiteFadeIn", &Self::WhiteFadeIn);
    schema.Action("WhiteFadeOut", &Self::WhiteFadeOut);
}

void CameraController::Init() {
    FollowsPlayer = true;
    CanChangeZ = false;
    _player = GameManager::Instance().Player;
    _target = _player->Owner();
    // Adds to the depth the camera has now, so it must run before the camera is moved to its rest
    // depth: placed at -20, it rests at -12. resetCamera below needs both this and _target.
    initZ = Position().z + kRestDepthAhead;
    posList.clear();
    resetCamera();
    // Without this the first tick would measure the cat's speed from a stale position.
    lastTargetPos = _target->Position();
    SetPosition(cameraNewPos);
    // Kept so that a respawn can undo a band set through setOffset.
    OriginalVerticalSize = LookAheadTriggerVertical;
    _smoothTimeVertical = smoothTimeVertical;
    // The player's configuration replaces the value loaded from the scene.
    limitAvailable = GlobalConfig::GetConfig().cameraLimit;
}

void CameraController::resetCamera() {
    verticalSize = 0;
    currentOffset = CameraOffset;
    LookVelocity = false;
    _SmoothSpeedX = _SmoothSpeedY = SmoothSpeed;
    // This is also a scene action and can run before Init, when there is no target yet.
    if (_target) cameraNewPos = {Vec2(_target->Position()), initZ};
}

void CameraController::WhenPlayerDead() {
    FollowsPlayer = false;
}

void CameraController::WhenPlayerRespawn() {
    // Jumps straight to the cat at the present depth. The respawn offset is not part of the jump;
    // the follow rises to it over the next frames.
    if (_target) SetPosition({Vec2(_target->Position()), Position().z});
    setOffset(kRespawnOffset, OriginalVerticalSize, false);
    resetCamera();
    FollowsPlayer = true;
}

void CameraController::setOffset(Vec3 offset, float triggerVertical, bool always) {
    CameraOffset = currentOffset = offset;
    alwaysOffset = always;
    // Zero or less leaves the dead band as it is.
    if (triggerVertical > 0) LookAheadTriggerVertical = triggerVertical;
}

void CameraController::SetSpeed(float speed) {
    if (speed > 0) SmoothSpeed = speed;
}

void CameraController::OnLateTick() {
    if (!FollowsPlayer) {
        StepDolly();
        StepDoorMove();
    }
    if (isShake) StepShake();
    // Speed is a distance divided by the frame time, so a frame without time must stop here.
    if (!FollowsPlayer || !_target || !_player || Clock::Delta() <= 0) return;

    targetSpeed = glm::distance(_target->Position(), lastTargetPos) / Clock::Delta();
    // Both steps set cameraNewPos and the rates that Move reads, so they come before it. Move also
    // records the cat's position, which therefore has to follow the speed measurement above.
    FollowHorizontally();
    FollowVertically();
    Move();
}

// The rate climbs while the cat keeps moving, and holds near its speed once the camera is close.
void CameraController::FollowHorizontally() {
    const float catX = _target->Position().x;
    // The y is kept from earlier frames, because in the dead band it is the height still being
    // followed.
    cameraNewPos = {catX, cameraNewPos.y, initZ};
    if (targetSpeed <= kStillSpeed) {
        _VeloctiyXAdd = 0;
        return Damp(_SmoothSpeedX, SmoothSpeed, _VeloctiyXDeceleration, kSettleTime);
    }
    Damp(_SmoothSpeedX, maxSmoothSpeed, _VeloctiyXAdd, smoothTimeHorizontal);
    _VeloctiyXDeceleration = 0;
    // A camera closing its gap at rate r trails a cat of speed v by about v / r. With no sideways
    // offset, a rate equal to the speed therefore settles about 1 unit behind, the same distance
    // tested here.
    if (std::abs(catX - Position().x) < 1 && _SmoothSpeedX > targetSpeed) {
        Damp(_SmoothSpeedX, targetSpeed, _VeloctiyXAdd, smoothTimeHorizontal);
    }
}

// In the air the cat is only followed once it leaves the dead band.
void CameraController::FollowVertically() {
    const float catY = _target->Position().y;
    if (_player->state == RoleState::Grounded || _player->isFloating) {
        cameraNewPos.y = catY;
        verticalSize = 0;
        LookVelocity = false;
        return RelaxVertically();
    }

    const float above = catY - Position().y;
    verticalSize = std::abs(above);
    // With the camera at 10 and a trigger of 2.5, a cat at 12 leaves the followed height alone,
    // and one at 12.5 is followed.
    if (above >= LookAheadTriggerVertical) cameraNewPos.y = catY;
    // Once set, this holds for the rest of the fall even when the camera has caught up to within
    // the band; otherwise the follow would switch on and off.
    LookVelocity = _player->state == RoleState::Falling &&
                   (LookVelocity || above <= -LookAheadTriggerVertical);
    // A dead cat is not followed down.
    if (LookVelocity && !GameManager::Instance().playerIsDead) return LookDown(catY);
    _VeloctiyYAdd = 0;
    RelaxVertically();
}

void CameraController::LookDown(float catY) {
    Damp(_SmoothSpeedY, maxSmoothSpeed, _VeloctiyYAdd, _smoothTimeVertical);
    // The smoothing time itself shrinks towards 0.5, so the rate climbs faster the longer the fall
    // lasts.
    Damp(_smoothTimeVertical, 0.5f, _VelocitySmoothTime, 0.3f);
    _VeloctiyYDeceleration = 0;
    cameraNewPos.y = catY;
    // Easing the offset away brings the falling cat to the middle of the view. Move ignores this
    // when alwaysOffset is set.
    Damp(currentOffset.y, 0, _VelocityOffSet, 1);
    // A cat that is in the falling state but hardly moves ends the look down from the next tick.
    if (targetSpeed < kStillSpeed) LookVelocity = false;
}

void CameraController::RelaxVertically() {
    _smoothTimeVertical = smoothTimeVertical;
    Damp(_SmoothSpeedY, SmoothSpeed, _VeloctiyYDeceleration, kSettleTime);
    // The offset returns at once, but the camera does not jump, since Move still closes the gap
    // gradually.
    currentOffset.y = CameraOffset.y;
}

void CameraController::Move() {
    const float dt = Clock::Delta();
    const Vec3 from = Position();
    targetPos = cameraNewPos + (alwaysOffset ? CameraOffset : currentOffset);
    // A rate of 1.5 and a frame of 0.02 s close 3% of the gap.
    movePos = Limited({Lerp(from.x, targetPos.x, _SmoothSpeedX * dt),
                       Lerp(from.y, targetPos.y, _SmoothSpeedY * dt),
                       Lerp(from.z, targetPos.z, SmoothZSpeed * dt)});
    SetPosition(movePos);
    lastTargetPos = _target->Position();
}

// The band is read where the camera is now, not where it is going.
Vec3 CameraController::Limited(Vec3 position) {
    if (!limitAvailable || !(outLimit || inLimit)) return position;
    // A world without its own limit leaves the camera free; the other world's limit is not used in
    // its place.
    const Ref<CameraLimit> limit = GameManager::Instance().IsOutside ? outLimit : inLimit;
    // This also finds the area that WithinEdges relies on below, so it must come first.
    const auto span = limit ? limit->CalEdgepoint(Position()) : std::nullopt;
    if (!span) return position;

    // Resting on a steep bound slows the vertical catch-up.
    if (Position().y >= span->upper) {
        // The x of the unit direction is 1 on a level bound and about 0.71 at 45 degrees. This
        // frame's step is already worked out, so the slower rate is felt from the next one.
        _SmoothSpeedY *= Normalized(span->upperDirection).x;
    } else if (Position().y <= span->lower) {
        _SmoothSpeedY *= Normalized(span->lowerDirection).x;
    }
    // Beyond the ends the two bounds may cross.
    const float y = position.y < span->lower ? span->lower : std::min(position.y, span->upper);
    return {limit->WithinEdges(position.x), y, position.z};
}

}  // namespace talvoro
