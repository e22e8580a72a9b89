#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class PlayerControl;

// Eases a cat left standing half over an edge back onto the ground.
class PositionAdjust : public Component {
public:
    Vec3 size{0.1f, 0.2f, 1};  // of the box that feels for ground under each end of the cat
    float speed = 1;

    static void Describe(Schema<PositionAdjust>& schema);
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

private:
    bool IsAtRest() const;
    bool FindsGround(Object& box, float side) const;

    Ref<PlayerControl> role;
    Ref<Object> body;
    Ref<Object> boxLeft;
    Ref<Object> boxRight;
};

}  // namespace talvoro
