#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

// A painting that spreads over its wall when played, by its sprite's "_DissAmount".
class WallPaint : public Component {
public:
    float speed = 1;
    float amount = 0;  // from 0 to 3
    bool begin = false;

    static void Describe(Schema<WallPaint>& schema);
    void OnStart() override;
    void OnTick() override;

    // From the start, unless it is still spreading.
    void Play() { begin = true; }

private:
    MaterialRef mat;
};

}  // namespace talvoro
