#pragma once

#include "engine/scene/component.h"

// What a rock carries besides its kill zone.
namespace talvoro {

class DeathArea;
class Particles;
class RigidBody;

// Lets a trail of dust out while the rock above it rolls to the right.
class TrailCtrl : public Component {
public:
    Ref<Object> trail;

    static void Describe(Schema<TrailCtrl>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    Ref<Particles> particles;
    float ptcRate = 0;
    Ref<DeathArea> da;
};

// Brings the body above it to one pace along x, so that a chase is the same on any slope.
class RockPace : public Component {
public:
    float speed = 0;  // negative to the left
    float acceleration = 6;

    static void Describe(Schema<RockPace>& schema);
    void OnStart() override;
    void OnStep() override;

private:
    Ref<RigidBody> body;
};

// Goes along with a rolling parent, but doesn't turn with it.
class KeepUpright : public Component {
public:
    Vec3 offset{};  // in the world

    static void Describe(Schema<KeepUpright>& schema);
    void OnEnable() override { OnLateTick(); }
    void OnLateTick() override;
};

}  // namespace talvoro
