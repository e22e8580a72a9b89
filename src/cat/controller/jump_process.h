#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class AnimatorControl;
class GroundDetect;
class MoveDetect;
class PlayerControl;
struct InputAction;

// The cat's jumps, from the ground and in the air, and the rise that follows.
class JumpProcess : public Component {
public:
    bool multijump = false;  // it owns the double jump
    float jumpSpeed = 7;
    float jumpHigher = 0.55f;  // the extra share of each rise while the key is held
    float jumpAttenuation = 13;

    int remainJumpTimes = 0;     // in the air
    bool readyJump = false;      // a press has armed a jump that isn't spent yet
    float jumpInstantSpeed = 0;  // upwards

    static void Describe(Schema<JumpProcess>& schema);

    // The player's jump key.
    static const InputAction& Key();

    void Init();
    void UpdateByParent() { Raise(); }

    // The request, made on every frame that the key is held. One press gives one jump at most,
    // and waits for its chance for as long as the key stays down.
    void JumpOnGround();
    // A scripted jump in the air, which leaves `times` - 1 more.
    void ForceJump(float speed, int times, bool isMultijump);
    // Takes off, unless there is no ground near or it is too steep.
    void _JumpOnGround(float speed);
    // A cat that left the ground without jumping still has that jump.
    void GrantLedgeJumps() { remainJumpTimes = multijump ? 2 : 1; }

private:
    void SettingJumpTime();
    void _JumpInTheSky(float speed, bool isMultijump);
    bool IsOverJumper() const;
    void TakeOff(float speed);
    void Raise();
    void OnBeginFalling();

    Ref<PlayerControl> role;
    Ref<MoveDetect> movDct;
    Ref<GroundDetect> groundDct;
    Ref<AnimatorControl> _animator;
    LayerMask ejectLayer;
};

}  // namespace talvoro
