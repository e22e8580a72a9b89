#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Makes a rope seem to run by scrolling its picture.
class RopeRotate : public Component {
public:
    float originSpeed = 0;
    bool startMoving = false;
    bool oppsiteDirection = false;

    static void Describe(Schema<RopeRotate>& schema);
    void OnTick() override;
};

}  // namespace talvoro
