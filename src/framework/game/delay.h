#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Keeps its object hidden for the first moments of the scene.
class Delay : public Component {
public:
    float delayTime = 1;  // seconds

    static void Describe(Schema<Delay>& schema);
    void OnStart() override;
    void DelayFunc();
};

}  // namespace talvoro
