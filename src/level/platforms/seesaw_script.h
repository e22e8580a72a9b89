#pragma once

#include "engine/physics/rigid_body.h"
#include "framework/game/listeners.h"

namespace talvoro {

class BoxVolume;

// Presses a hinged plank down under the cat, the harder the farther out the cat stands.
class SeesawScript : public Component, public GameManagerRoleListener {
public:
    Ref<Object> seesaw;  // the plank; else the child of that name
    Vec3 baseForce{};
    ForceMode addingForceMode = ForceMode::Impulse;
    bool on = false;

    static void Describe(Schema<SeesawScript>& schema);

    void OnStart() override;
    void OnStep() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;
    void PlayerDead() override { on = false; }

private:
    Ref<RigidBody> rigidBody;
    Ref<BoxVolume> box;
    Ref<Object> _player;
};

}  // namespace talvoro
