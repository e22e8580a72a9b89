#pragma once

#include "engine/scene/template.h"
#include "framework/game/listeners.h"
#include "framework/game/managed_behaviour.h"

namespace talvoro {

class Animator;
class PlayerControl;

// A jumper pad. It launches the cat, waits a moment to see whether the jump key was well timed,
// and then brakes the launch: less if it was, so that the cat goes higher.
class Eject : public ManagedBehaviour, public GameManagerRoleListener {
public:
    // Shared by all pads.
    static inline bool fobidJump = false;  // a launch is under way, so the key starts no jump
    static inline bool onJumper = false;   // something is in a pad's landing zone
    static inline bool jumpingOnJumper = false;

    Template Effect;        // the burst of a well-timed launch
    float speedOffSit = 1;  // the launch speed, in jumps
    float AttenuationSpeed = 5;

    static void Describe(Schema<Eject>& schema);
    static void ClearFlags() { fobidJump = onJumper = jumpingOnJumper = false; }

    void OnStart() override;
    void OnDisable() override;
    void AutoUpdate() override;
    void OnBodyEnter(Collider& other) override;
    void OnBodyStay(Collider& other) override;
    void OnBodyLeave(Collider& other) override;
    void PlayerDead() override;

private:
    static constexpr double kNever = -1e9;

    void Launch();
    void Decide();
    void Brake();
    void EndLaunch();

    Ref<PlayerControl> player;
    Ref<Animator> _ani;
    double _inputTime = kNever;  // when the key was last held
    double jumpTime = kNever;    // when it last launched
    bool isSuperJump = false;
    bool raisingEnter = false;  // the cat came in since the last launch
    float time = 0;             // left until it decides
    float attenuationTime = 0;  // left to brake
    float _AttenuationSpeed = 0;
};

// A pad's landing zone, which tells the cat's animator that a launch is coming.
class checkJumpByJumper : public Component {
public:
    void OnBodyEnter(Collider&) override { Eject::onJumper = true; }
    void OnBodyLeave(Collider&) override { Eject::onJumper = false; }
};

}  // namespace talvoro
