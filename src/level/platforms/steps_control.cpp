/*
 * Moves the parent object through a small state machine: trigger events choose the state and
 * OnStep does the moving. Heights are measured from the parent's y at the start, in shares of
 * value, so the same limits fit any depth.
 */
#include "level/platforms/steps_control.h"

#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

// With value 5 the step sinks 2.5 below its rest and then settles at 1.25 below.
constexpr float kBottom = -0.5f;
constexpr float kSettled = -0.25f;

}  // namespace

void StepsControl::Describe(Schema<StepsControl>& schema) {
    schema.Field("value", &StepsControl::value);
    schema.Field("IsActive", &StepsControl::IsActive);
    schema.Field("IsDisposabled", &StepsControl::IsDisposabled);
    schema.Field("IsSpringBack", &StepsControl::IsSpringBack);
}

void StepsControl::OnStart() {
    ManagedBehaviour::OnStart();
    beginPosY = Owner().Parent()->Position().y;
    player = GameManager::Instance().Player;
}

void StepsControl::OnBodyEnter(Collider& body) {
    if (!body.HasTag(TagName::Player) || player->state == RoleState::Raising) return;
    status = Status::Sinking;
    AudioManager::Instance().PlayPlatSoundRandom(Owner());
}

void StepsControl::OnBodyLeave(Collider& body) {
    // This can cut a sinking short. IsActive changes only at the bottom, so a step left before
    // that springs back even if it is meant to stay down.
    if (body.HasTag(TagName::Player)) status = Status::Released;
}

float StepsControl::Height() const {
    return (Owner().Parent()->Position().y - beginPosY) / value;
}

void StepsControl::Lift(float speed) {
    Owner().Parent()->Translate({0, speed * value * Clock::Delta(), 0});
}

void StepsControl::OnStep() {
    // The test for zero also protects the division in Height.
    if (!IsActive || status == Status::Idle || value == 0) return;
    if (status == Status::Sinking) {
        if (Height() > kBottom) Lift(-2);
        // Height is read again after the move, so reaching the bottom counts in the same step.
        // Once IsActive goes false, later steps return at the top and a release no longer lifts
        // it.
        if (Height() <= kBottom) {
            status = Status::Settling;
            IsActive = IsSpringBack && !IsDisposabled;
        }
    }
    if (status == Status::Settling && Height() < kSettled) Lift(1);
    if (status == Status::Released) {
        if (Height() < 0) Lift(4);
        if (Height() >= 0) status = Status::Idle;
    }
}

}  // namespace talvoro
