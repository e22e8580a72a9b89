/*
 * Moves the cat sideways, by the held input or, in the air without input, by a speed carried from
 * before. An update measures the walls first, then CalculateMoving picks the step and Moving cuts
 * it to the room left. OnLateTick refreshes the carried speed while the cat is off the ground, for
 * later updates to use. Landing and turning clear it through ResetInertia.
 */
#include "cat/controller/move_process.h"

#include "cat/controller/cat.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {
namespace {

// With ground in reach and the feet between 0.1 and 0.2 above it, input moves the cat level, but
// carried speed is neither used nor refreshed.
constexpr float kFollowsGroundWithin = 0.1f;
constexpr float kAirborneAbove = 0.2f;
constexpr float kFullInput = 0.9f;

}  // namespace

void MoveProcess::Describe(Schema<MoveProcess>& schema) {
    schema.Field("moveSpeed", &MoveProcess::moveSpeed);
    schema.Field("turnLoss", &MoveProcess::turnLoss);
    schema.Field("inertiaInput", &MoveProcess::inertiaInput);
    schema.Field("inertiaSlide", &MoveProcess::inertiaSlide);
    schema.Field("maxInputTime", &MoveProcess::maxInputTime);
    schema.Action("TurnLeft", &MoveProcess::TurnLeft);
    schema.Action("TurnRight", &MoveProcess::TurnRight);
}

void MoveProcess::Init() {
    GameManager::Instance().AddRoleListener(this);
    role = Get<PlayerControl>();
    model = Owner().Child("body/model");
    movDct = Get<MoveDetect>();
    movDct->Init();
}

void MoveProcess::UpdateByParent() {
    movDct->UpdateByParent();
    CalculateMoving();
}

void MoveProcess::CalculateMoving() {
    const GroundDetect& ground = *role->groundDct;
    isInputMoving = horizontalInputSpeed != 0;
    isInertiaMoving = false;
    if (isInputMoving) {
        inputTime = std::min(inputTime + Clock::Delta(), maxInputTime);
        // Turning round empties footVector until the next ground probe, so a step along it comes
        // to nothing in this frame.
        Turn(horizontalInputSpeed < 0);
        const bool above = ground.isClosedGround && ground.disGround > kFollowsGroundWithin;
        Moving((above ? Vec2(1, 0) : ground.footVector) * Stride() * Heading());
        return;
    }

    AutoFace();
    const bool airborne = !ground.isClosedGround || ground.actualDisGround >= kAirborneAbove;
    isInertiaMoving = airborne && lastFrameSpeedVector != Vec3{};
    if (isInertiaMoving) Moving({lastFrameSpeedVector.x * role->deltaTime, 0});
}

float MoveProcess::Heading() const {
    if (horizontalInputSpeed != 0) return Sign(horizontalInputSpeed);
    if (lastFrameSpeedVector.x != 0) return Sign(lastFrameSpeedVector.x);
    return faceLeft ? -1 : 1;
}

// Unsigned: Heading supplies the direction. Two turns at a turnLoss of 0.3 divide the speed by
// 1.6, so 5.1 becomes about 3.19.
float MoveProcess::Stride() const {
    const float slowing = 1 + static_cast<float>(turnCount) * turnLoss;
    return moveSpeed * role->deltaTime * std::abs(horizontalInputSpeed) / slowing;
}

void MoveProcess::Moving(Vec2 moveVector) {
    const bool left = moveVector.x < 0;
    if (moveVector.x == 0 || !(left ? movDct->moveToLeft : movDct->moveToRight)) return;
    // A wall 0.75 away leaves 0.25. MoveDetect blocks a side whose wall is nearer than 0.7, so the
    // room can't go negative and reverse the step.
    const float room = (left ? movDct->leftDis : movDct->rightDis) - MoveDetect::kWallGap;
    if (std::abs(moveVector.x) > room) moveVector.x = left ? -room : room;
    Owner().Translate({moveVector, 0});
}

bool MoveProcess::IsModelTurnedLeft() const {
    return model->Right().x < 0;
}

// A cutscene may have turned the model itself.
void MoveProcess::AutoFace() {
    faceLeft = IsModelTurnedLeft();
}

void MoveProcess::Turn(bool left) {
    faceLeft = left;
    // Turn runs on each update with input, so without this the model would flip every time and the
    // carried speed would be wiped.
    if (IsModelTurnedLeft() == left) return;
    Vec3 angles = model->LocalAngles();
    angles.y = WrapAngle(angles.y + 180);
    model->SetLocalAngles(angles);
    ResetInertia();
}

void MoveProcess::ResetInertia() {
    role->groundDct->footVector = {};
    role->slideProc->slideVector = {};
    lastSlideVector = {};
    lastFrameSpeedVector = {};
    inputTime = 0;
}

void MoveProcess::OnLateTick() {
    if (role->isFloating) {
        ResetTurnLoss();
        ResetInertia();
        return;
    }
    const GroundDetect& ground = *role->groundDct;
    if (ground.isClosedGround && ground.disGround <= kAirborneAbove) return;

    const float input = horizontalInputSpeed;
    float& carried = lastFrameSpeedVector.x;
    // Compared before the next line can give the carried speed the input's sign.
    if (input * carried < 0) ++turnCount;
    // Full input held for 0.3 s carries 1 * 5 * 0.3 = 1.5, and maxInputTime caps that at 2.5.
    // Weaker input leaves the speed as it was.
    if (std::abs(input) >= kFullInput) carried = input * inertiaInput * inputTime;
    if (input == 0 && carried == 0 && lastSlideVector.x * Heading() > 0) {
        carried = lastSlideVector.x * inertiaSlide;
    }
}

void MoveProcess::PlayerRespawn() {
    horizontalInputSpeed = 0;
    ResetTurnLoss();
    ResetInertia();
}

}  // namespace talvoro
