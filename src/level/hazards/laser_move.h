#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Sweeps a beam to and fro about its own x axis, with a pause at each end. Turn the object by 90
// about y to sweep in the play plane. It harms nothing by itself.
class LaserMove : public Component {
public:
    float Angel = 0;      // degrees to either side of the start
    float Speed = 0;      // degrees a second; its sign is the first direction
    float DelayTime = 0;  // at each end

    static void Describe(Schema<LaserMove>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    void Sweep();

    float _OriginalRotationX = 0;
    float swept = 0;  // kept apart from the object's angle, which wraps at 0
    float _time = 0;
    bool _isRotating = true;
};

}  // namespace talvoro
