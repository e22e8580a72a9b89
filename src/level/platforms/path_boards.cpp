/*
 * Holds four small movers that clips, events or the cat's touch set going. MovingBoardRun starts
 * MovingStepPath boards, which wait out a delay and then restart their path tween; MovingPlatform
 * and stepMove work on their own, one by a tween and the other by a jump.
 */
#include "level/platforms/path_boards.h"

#include "engine/motion/path_tween.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void MovingStepPath::Describe(Schema<MovingStepPath>& schema) {
    schema.Field("autoStartMove", &MovingStepPath::autoStartMove);
    schema.Field("isMoving", &MovingStepPath::isMoving);
    schema.Field("delayStartTime", &MovingStepPath::delayStartTime);
    schema.Field("doPath", &MovingStepPath::doPath);
    schema.Action("Move", &MovingStepPath::Move);
    schema.Action("StartMoving", &MovingStepPath::StartMoving);
    schema.Action("ChangeState", &MovingStepPath::ChangeState);
    schema.Action("TweenOnComplete", &MovingStepPath::TweenOnComplete);
}

void MovingStepPath::OnStart() {
    if (autoStartMove) StartMoving();
}

// isMoving turns true only after the delay, so until then MovingBoardRun still sees the board as
// not started.
Sequence MovingStepPath::DelayStart() {
    co_await Seconds(delayStartTime);
    Move();
    isMoving = true;
}

void MovingStepPath::Move() {
    if (doPath) doPath->Restart();
}

void MovingBoardRun::Describe(Schema<MovingBoardRun>& schema) {
    schema.Field("_path", &MovingBoardRun::_path);
    schema.Field("_other", &MovingBoardRun::_other);
    schema.Field("actived", &MovingBoardRun::actived);
}

void MovingBoardRun::OnBodyEnter(Collider& body) {
    // The tag is tested first, so another body passing through does not use up the single start
    // that actived allows.
    if (!body.HasTag(TagName::Player) || std::exchange(actived, true)) return;
    for (const Ref<MovingStepPath>& path : {_path, _other}) {
        if (path && !path->isMoving) path->StartMoving();
    }
}

void MovingPlatform::Describe(Schema<MovingPlatform>& schema) {
    schema.Field("offsetInX", &MovingPlatform::offsetInX);
    schema.Field("offsetInY", &MovingPlatform::offsetInY);
    schema.Field("time", &MovingPlatform::time);
    schema.Action("PlatformMove", &MovingPlatform::PlatformMove);
}

void MovingPlatform::PlatformMove() {
    // The offset is relative, so each call moves the piece on from where it is then.
    MoveBy(Owner(), {offsetInX, offsetInY, 0}, time).Ease(Ease::Linear);
}

void stepMove::Describe(Schema<stepMove>& schema) {
    schema.Field("Point", &stepMove::Point);
    schema.Field("IsMoving", &stepMove::IsMoving);
    schema.Field("IsInit", &stepMove::IsInit);
}

// Each flag is cleared as it is read, so setting it once gives one jump. If both are set in the
// same tick, the board ends up at home, because IsInit is handled last.
void stepMove::OnTick() {
    if (std::exchange(IsMoving, false) && Point) SetPosition(Point->Position());
    if (std::exchange(IsInit, false)) SetPosition(_originalPoint);
}

}  // namespace talvoro
