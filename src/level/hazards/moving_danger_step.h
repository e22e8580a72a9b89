#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// A danger that travels out and back, and can only be sent again once it is home.
class MovingDangerStep : public Component {
public:
    Ref<Object> originalPos;
    Ref<Object> targetPos;
    float moveToTargetSpeed = 0;  // units a second
    float moveToOriginalSpeed = 0;
    float toTargetDelayTime = 0;
    float toOriginalDelayTime = 0;
    bool isMoving = false;

    static void Describe(Schema<MovingDangerStep>& schema);

    void MoveToTarget();
    void MoveToOriginal();
    void MovingIsFinish() { isMoving = false; }
};

// Sends a step and its twin in the other world when the cat enters.
class MovingDangerStepTrigger : public Component {
public:
    Ref<MovingDangerStep> step;
    Ref<MovingDangerStep> other;

    static void Describe(Schema<MovingDangerStepTrigger>& schema);

    void StepStartMove();

    void OnBodyEnter(Collider& body) override;
};

}  // namespace talvoro
