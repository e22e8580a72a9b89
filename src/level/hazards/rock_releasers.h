#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class Body3D;
class RigidBody;

// Beside a rock show: hands its rocks, one for each world, over to the physics.
class RockReleaser : public Component {
public:
    Ref<RigidBody> Rock;
    Ref<RigidBody> OtherRock;

    static void Describe(Schema<RockReleaser>& schema);
    void RockDown();
};

class RockFallDown : public RockReleaser {};
class RockFallDown2D : public RockReleaser {};

// Brings a hidden 2D rock out and shoves it to the right, whenever the cat comes by.
class Level1Box2RockTrigger : public Component {
public:
    Ref<Object> rock1;  // the one that is shoved
    Ref<Object> rock2;
    Ref<Level1Box2RockTrigger> otherTrigger;

    static void Describe(Schema<Level1Box2RockTrigger>& schema);
    void Appear();
    void OnBodyEnter(Collider& other) override;
};

// Drops its stones one after another once the cat has come by.
class StonesFalling : public Component {
public:
    std::vector<Ref<Body3D>> stones;
    float fallInterval = 0.5f;
    Ref<StonesFalling> other;

    static void Describe(Schema<StonesFalling>& schema);
    void StoneFall(int index);
    void OnStart() override;
    void OnBodyEnter(Collider& body) override;
    void OnTick() override;

private:
    bool HasStonesLeft() const { return stoneIndex < std::ssize(stones); }

    float time = 0;
    bool fallStart = false;
    int stoneIndex = 0;
};

}  // namespace talvoro
