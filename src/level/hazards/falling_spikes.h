#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace talvoro {

// Shatters on the first 2D collider that its trigger meets.
class FallingSpike : public Component {
public:
    Template particle;

    static void Describe(Schema<FallingSpike>& schema);
    void OnShapeEnter(Collider& other) override;

private:
    bool shattered = false;
};

// Holds the spike below it, and lets it go `delayTime` after it is told to.
class FallingSpikeSingleControl : public Component {
public:
    float delayTime = 0;

    void Active();
    void OnCreate() override;

private:
    Sequence ActiveSpike();

    Ref<FallingSpike> spike;
};

// A row of hanging spikes. One that has no entry in `delays` falls at once.
class FallingSpikeTrigger : public Component {
public:
    std::vector<Ref<FallingSpikeSingleControl>> fallingSpikes;
    std::vector<float> delays;

    static void Describe(Schema<FallingSpikeTrigger>& schema);
    void StartFalling();
};

// Sets a row off in both worlds when the cat first comes by.
class StartFalling : public Component {
public:
    Ref<FallingSpikeTrigger> trigger;
    Ref<FallingSpikeTrigger> triggerOther;

    static void Describe(Schema<StartFalling>& schema);
    void OnBodyEnter(Collider& other) override;

private:
    bool actived = false;
};

}  // namespace talvoro
