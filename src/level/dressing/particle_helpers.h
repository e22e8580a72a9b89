#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Particles;

// Plays its emitters the first time that the cat comes by.
class ParticleAppear : public Component {
public:
    std::vector<Ref<Particles>> particles;
    bool isActive = true;

    static void Describe(Schema<ParticleAppear>& schema);
    void OnBodyEnter(Collider& other) override;
};

// Destroys its object once all the emitters on and below it have stopped.
class ParticleAutoDestruction : public Component {
public:
    void OnStart() override;
    void OnTick() override;

private:
    std::vector<Ref<Particles>> particleSystems;
};

class ParticleDeadTime : public Component {
public:
    float DeadTime = 0;  // seconds from its first frame

    static void Describe(Schema<ParticleDeadTime>& schema);
    void OnStart() override { Owner().Destroy(DeadTime); }
};

// When told, lets its emitters run dry and then destroys its object.
class ParticleDisapperAndDestroy : public Component {
public:
    static void Describe(Schema<ParticleDisapperAndDestroy>& schema);
    void DisapperAndDestory();
};

// A developer's aid: logs its emitter's particles, and takes those below `limit` out of sight.
class ParticleControl : public Component {
public:
    Ref<Object> limit;

    static void Describe(Schema<ParticleControl>& schema);
    void OnTick() override;
};

}  // namespace talvoro
