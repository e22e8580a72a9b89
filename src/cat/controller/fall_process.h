#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class GroundDetect;
class PlayerControl;

// The cat's gravity.
class FallProcess : public Component {
public:
    float fallSpeed = 0;  // downwards
    float fallAccelerateSpeed = 25;
    float maxFallSpeed = 18;
    float fallSpeedFromFloating = 0;  // what it starts again with when floating ends

    static void Describe(Schema<FallProcess>& schema);

    void Init();
    void UpdateByParent();

private:
    void CheckBeforeFalling();
    void Falling();

    Ref<PlayerControl> role;
    Ref<GroundDetect> groundDct;
};

}  // namespace talvoro
