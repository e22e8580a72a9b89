#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class AnimatorControl;
class CliffDetect;
class FallProcess;
class GroundDetect;
class JumpProcess;
class MoveProcess;
class SlideProcess;

enum class RoleState { Grounded, Raising, Falling };

// The cat's root. No physics moves it: each frame it runs its steps in one fixed order, and each
// step casts for itself and then moves the root. The ground probe comes last, so every step works
// from the contacts of the frame before.
class PlayerControl : public Component {
public:
    static constexpr int kOrder = -30;  // after the input, before all that watches the cat
    static constexpr float kLongestStep = 0.06f;

    float deltaTime = 0;  // this frame's time, at most kLongestStep
    Ref<GroundDetect> groundDct;
    Ref<FallProcess> fallProc;
    Ref<SlideProcess> slideProc;
    Ref<MoveProcess> moveProc;
    Ref<JumpProcess> jumpProc;
    Ref<CliffDetect> cliffDct;
    Ref<AnimatorControl> animator;
    RoleState state = RoleState::Falling;
    bool isFloating = false;        // FloatingBase moves it instead
    float maxFrictionSlope = 0.5f;  // the steepest ground it stands on; see GroundDetect::GetSlope
    float transforDoorSpeed = 5;

    static void Describe(Schema<PlayerControl>& schema);

    // The hub calls this once, as the level opens.
    void Init();

    // A scripted walk, from -1 to 1. It lasts only while the player's input is off.
    void SetMove(float value);
    // A sideways push that the cat carries through the air.
    void SetExternalMove(float value);

    // Take the cat out of the level, and put it back. Remove hides Component's own.
    void Remove();
    void Restore();

    void OnTick() override;
};

}  // namespace talvoro
