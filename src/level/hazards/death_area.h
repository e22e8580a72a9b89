#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Body2D;
class Body3D;

// The kill zone of a moving rock. It kills a cat that is in the rock's way, not one beside it.
class RockKillZone : public Component {
public:
    bool chaseRock = false;  // any sideways motion kills
    Vec3 rockVelocity{};
    bool _isFacingRight = false;
    Ref<Body2D> rockRigid2D;

    static void Describe(Schema<RockKillZone>& schema);
    void OnBodyEnter(Collider& other) override;
    void OnBodyStay(Collider& other) override;

protected:
    static constexpr Vec3 gVector{0, -1, 0};
    static constexpr float kSlowestDeadly = 0.1f;

    void Sample(Vec3 velocity);
    // The rule for a rock in the air.
    virtual bool Crushes() const;

    Vec3 catVector{};  // from the rock to the cat
};

// For a rock with a body of either family, always judged as if it were falling.
class DeathArea : public RockKillZone {
public:
    bool using2D = false;

    static void Describe(Schema<DeathArea>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    Ref<Body3D> rockRigid;
};

// For a 2D rock that both falls and rolls. It needs a SphereVolume.
class DeathAreaByRocks : public RockKillZone {
public:
    float deathAngle = 0;  // from straight down: how high up its front a rolling rock kills
    bool onGround = true;

    static void Describe(Schema<DeathAreaByRocks>& schema);
    void OnStart() override;
    void OnTick() override;

private:
    bool Crushes() const override;

    float rayLength = 0;
    LayerMask layer;
};

}  // namespace talvoro
