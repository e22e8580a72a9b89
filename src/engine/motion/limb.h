#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Bends a leg of two bones, which hang straight down at rest, so that its end is on `target`.
// Clips then only place the feet, and these stay planted while the body moves.
class Limb : public Component {
public:
    Ref<Object> lower;  // a child, placed at the knee
    Ref<Object> target;
    float lowerLength = 1;
    float bend = 1;  // 1: the knee points to +x; -1: to -x

    static void Describe(Schema<Limb>& schema);

    void OnLateTick() override;
};

}  // namespace talvoro
