#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// A board that slides out to one point and back to another, along x or y. It stops where its last
// step leaves it, up to a step past the point.
class MovingBoard : public Component {
public:
    int curIndex = 1;  // which of the points are in use, from 1
    std::vector<Ref<Object>> TargetPositions;
    std::vector<Ref<Object>> originalPositions;
    bool AlongX = true;
    float OutSpeed = 1;
    float BackSpeed = 1;
    bool OnTheEnd = false;
    bool OnOrigin = false;

    static void Describe(Schema<MovingBoard>& schema);

    void SetOrignalAndTarget(int index);
    void SetCurIndex(int index);
    void Init();
    void SetStop(bool flag) { _stop = flag; }
    bool GetStop() const { return _stop; }
    void SetMove(bool flag) { _move = flag; }  // true: out to the target
    bool GetMove() const { return _move; }
    void ShakeCameraInTheEnd() {}
    void ShakeCameraInTheBegin() {}

    void OnStart() override { SetOrignalAndTarget(curIndex); }
    void OnLateTick() override;

private:
    int Axis() const { return AlongX ? 0 : 1; }
    Ref<Object> ChoosePoint(const std::vector<Ref<Object>>& points, int index, Ref<Object> current,
                            const char* name);

    bool _move = true;
    bool _stop = true;
    bool _rightOrUp = true;
    float _curSpeed = 0;
    Ref<Object> originalPosition;
    Ref<Object> targetPosition;
};

}  // namespace talvoro
