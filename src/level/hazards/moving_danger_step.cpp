/*
 * Moves a dangerous step to a marker and back with two chained tweens. MoveToTarget raises
 * isMoving; on arrival MoveToOriginal brings the step home, and MovingIsFinish lowers the flag.
 * The trigger reads that flag before it sends a step.
 */
#include "level/hazards/moving_danger_step.h"

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

// The goal's position is read once, as the leg is set up and before its delay. A marker must
// therefore not hang under the step, or originalPos would have travelled along by the time the
// return begins.
Tween Travel(Object& step, const Object& goal, float speed, float delay) {
    return MoveTo(step, goal.Position(), speed).AtSpeed().Delay(delay).Ease(Ease::Linear);
}

}  // namespace

void MovingDangerStep::Describe(Schema<MovingDangerStep>& schema) {
    schema.Field("originalPos", &MovingDangerStep::originalPos).Required();
    schema.Field("targetPos", &MovingDangerStep::targetPos).Required();
    schema.Field("moveToTargetSpeed", &MovingDangerStep::moveToTargetSpeed);
    schema.Field("moveToOriginalSpeed", &MovingDangerStep::moveToOriginalSpeed);
    schema.Field("toTargetDelayTime", &MovingDangerStep::toTargetDelayTime);
    schema.Field("toOriginalDelayTime", &MovingDangerStep::toOriginalDelayTime);
    schema.Action("MoveToTarget", &MovingDangerStep::MoveToTarget);
}

void MovingDangerStep::MoveToTarget() {
    isMoving = true;
    Travel(Owner(), *targetPos, moveToTargetSpeed, toTargetDelayTime).OnComplete([this] {
        MoveToOriginal();
    });
}

void MovingDangerStep::MoveToOriginal() {
    Travel(Owner(), *originalPos, moveToOriginalSpeed, toOriginalDelayTime).OnComplete([this] {
        MovingIsFinish();
    });
}

void MovingDangerStepTrigger::Describe(Schema<MovingDangerStepTrigger>& schema) {
    schema.Field("step", &MovingDangerStepTrigger::step);
    schema.Field("other", &MovingDangerStepTrigger::other);
    schema.Action("StepStartMove", &MovingDangerStepTrigger::StepStartMove);
}

void MovingDangerStepTrigger::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player)) StepStartMove();
}

void MovingDangerStepTrigger::StepStartMove() {
    // Each step is checked by itself, so one may set off while its twin is still on the way.
    for (const Ref<MovingDangerStep>& each : {step, other}) {
        if (each && !each->isMoving) each->MoveToTarget();
    }
}

}  // namespace talvoro
