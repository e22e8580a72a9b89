#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Animator;
class PlayerControl;

// Tells the cat's animator what the cat is doing, and makes it fidget when it is left alone.
class AnimatorControl : public Component {
public:
    bool transferDoorJump = false;  // a teleport door threw it, and it hasn't landed since
    bool VerticalInput = false;     // it is being steered while it floats
    bool idleActionOpen = true;     // cutscenes switch the fidgets off
    int idleActionNum = 4;
    float firstIdleTime = 5;
    float secondIdleTime = 10;
    float waitAtCliffTime = 1;

    static void Describe(Schema<AnimatorControl>& schema);

    void Init();
    void OnTick() override;

    void DoubleJumpEffect(Vec3 pos);
    void SetJumpActionType(int num);
    int GetJumpActionType() const;
    void CatStartOnJumper(bool flag);
    bool GetCatStartOnJumper() const;
    void CatLookBackToRock();
    void JumpInMagicDoor();  // also takes the input away
    void Reset() {}          // at a respawn; being switched off already started the animator afresh

private:
    void UpdateAnimation();
    void UpdateIdleAction();
    void UpdateCliffPose();
    int RandomIdleAction();

    Ref<Animator> _animator;
    Ref<PlayerControl> _player;
    float idleTimeCount = 0;
    bool isFirstIdleTime = true;
    int lastIdleActionIndex = 0;
    float atCliffTime = 0;
};

}  // namespace talvoro
