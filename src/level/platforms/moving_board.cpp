/*
 * Slides a board between an outer point and a home point along one axis, a step each late tick.
 * SetOrignalAndTarget picks the pair of points, and Init works out which way is outward. Arrival
 * sets _stop, so a caller that wants another trip has to clear it with SetStop as well as pick the
 * way with SetMove.
 */
#include "level/platforms/moving_board.h"

#include "engine/scene/schema.h"

namespace talvoro {

void MovingBoard::Describe(Schema<MovingBoard>& schema) {
    schema.Field("curIndex", &MovingBoard::curIndex);
    schema.Field("TargetPositions", &MovingBoard::TargetPositions);
    schema.Field("originalPositions", &MovingBoard::originalPositions);
    schema.Field("AlongX", &MovingBoard::AlongX);
    schema.Field("OutSpeed", &MovingBoard::OutSpeed);
    schema.Field("BackSpeed", &MovingBoard::BackSpeed);
    schema.Field("OnTheEnd", &MovingBoard::OnTheEnd);
    schema.Field("OnOrigin", &MovingBoard::OnOrigin);
    schema.Action("SetCurIndex", &MovingBoard::SetCurIndex);
    schema.Action("SetStop", &MovingBoard::SetStop);
    schema.Action("SetMove", &MovingBoard::SetMove);
}

Ref<Object> MovingBoard::ChoosePoint(const std::vector<Ref<Object>>& points, int index,
                                     Ref<Object> current, const char* name) {
    // An index past the end falls back to the first point: with two points, index 3 gives wanted 2
    // and so points[0]. If no point turns up at all, one is made where the board stands now.
    const int wanted = std::max(index, 1) - 1;
    if (!points.empty()) current = points[wanted < std::ssize(points) ? wanted : 0];
    if (current) return current;
    const Ref<Object> here = Object::Create(name, Owner().Parent());
    here->SetPosition(Position());
    return here;
}

void MovingBoard::SetOrignalAndTarget(int index) {
    targetPosition = ChoosePoint(TargetPositions, index, targetPosition, "target");
    originalPosition = ChoosePoint(originalPositions, index, originalPosition, "orignal");
    Init();
}

void MovingBoard::SetCurIndex(int index) {
    if (std::exchange(curIndex, index) != index) SetOrignalAndTarget(index);
}

void MovingBoard::Init() {
    _rightOrUp = targetPosition->Position()[Axis()] > originalPosition->Position()[Axis()];
}

void MovingBoard::OnLateTick() {
    bool& arrived = _move ? OnTheEnd : OnOrigin;
    const Ref<Object> goal = _move ? targetPosition : originalPosition;
    if (_stop || arrived || !goal) return;

    // With the target on the left, _rightOrUp is false, so going out gives -1 and coming back
    // gives 1. The same sign lets one test below detect arrival either way.
    const float way = _move == _rightOrUp ? 1 : -1;
    _curSpeed = way * (_move ? OutSpeed : BackSpeed);
    Vec3 position = Position();
    position[Axis()] += _curSpeed * Clock::Delta();
    SetPosition(position);

    arrived = way * (position[Axis()] - goal->Position()[Axis()]) >= 0;
    _stop = arrived;
    (_move ? OnOrigin : OnTheEnd) = false;
}

}  // namespace talvoro
