#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace talvoro {

class BoxVolume;
class Particles;

// A jet of fire on a fixed cycle. It harms through its box, which belongs on the layer "Danger".
class FireEruption : public Component {
public:
    float delayFireTime = 0;     // before the first eruption
    float originDur = 3;         // each eruption burns this long
    float interval = 1;          // between two
    float colDelayTime = 0.15f;  // the flames show this long before they harm
    Event onWarn;                // the particles have started
    Event onHarm;                // the box has come on
    Event onStop;

    static void Describe(Schema<FireEruption>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    Sequence FireAfter(float seconds);
    void FireStart();
    void FireStop();
    Sequence ColliderEnable();

    std::vector<Ref<Particles>> particles;
    Ref<BoxVolume> col;
    float duration = 3;
    bool firePlaying = false;
};

}  // namespace talvoro
