#pragma once

#include "engine/scene/component.h"

// Volumes along a rock's way, each of which does one thing to a collider tagged "Rock".
namespace talvoro {

class RigidBody;

// 3D. Turns the rock into harmless ground.
class ChangeRockLayer : public Component {
public:
    void OnBodyEnter(Collider& other) override;
};

// The same for a 2D rock, which carries its kill zone on a child.
class ChangeRockLayer2D : public Component {
public:
    void OnBodyEnter(Collider& other) override;
};

// 2D. Sounds the rock's landing.
class ImpactTrigger : public Component {
public:
    void OnShapeEnter(Collider& other) override;
};

// 2D.
class RemoveRock : public Component {
public:
    void OnShapeEnter(Collider& other) override;
};

// 3D. Stops the rock where it is.
class StoneStopMove : public Component {
public:
    void OnBodyEnter(Collider& other) override;
};

// 3D. Switches the rock's two triggers on and its child "Collider" off.
class RockTriggerOn : public Component {
public:
    void OnBodyEnter(Collider& other) override;
};

// 3D. Holds a rock for good, and shows `cube`.
class RockStop : public Component {
public:
    bool needNoSpeed = false;  // only once the rock has come to rest
    Ref<Object> cube;

    static void Describe(Schema<RockStop>& schema);
    void OnStart() override;
    void OnBodyEnter(Collider& other) override;
    void OnBodyStay(Collider& other) override;

private:
    void Hold(RigidBody& rock);

    bool frozen = false;
};

// Lets a rock sink out of sight, and then removes it.
class RockSink : public Component {
public:
    float sinkTime = 3;
    bool desImmediatly = false;
    Vec3 targetPos{};

    static void Describe(Schema<RockSink>& schema);

protected:
    void Swallow(Collider& other);
};

class RockDestruction : public RockSink {
public:
    void OnBodyEnter(Collider& other) override { Swallow(other); }
    void OnContactBegin(const Contact& contact) override;
};

class RockDestruction2D : public RockSink {
public:
    void OnShapeEnter(Collider& other) override { Swallow(other); }
};

}  // namespace talvoro
