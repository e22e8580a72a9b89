#pragma once

#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class MoveDetect;
class PlayerControl;

// Walks the cat along the ground, keeps its facing, and carries its speed through the air.
class MoveProcess : public Component, public GameManagerRoleListener {
public:
    float moveSpeed = 5.1f;
    float turnLoss = 0.3f;   // how much each turn in the air slows it
    float inertiaInput = 5;  // carried speed for each second that the input was held
    float inertiaSlide = 5;  // carried speed off a slide
    float maxInputTime = 0.5f;

    float horizontalInputSpeed = 0;  // from -1 to 1
    bool faceLeft = false;
    bool isInputMoving = false;
    bool isInertiaMoving = false;
    int turnCount = 0;            // turns in the air since it last stood
    Vec3 lastFrameSpeedVector{};  // the carried speed; only x counts
    Vec2 lastSlideVector{};       // the slide that it left the ground with
    Ref<MoveDetect> movDct;

    static void Describe(Schema<MoveProcess>& schema);

    void Init();
    void UpdateByParent();

    // A turn clears the carried speed, and costs that frame's step on the ground.
    void TurnLeft() { Turn(true); }
    void TurnRight() { Turn(false); }
    void ResetInertia();
    void ResetTurnLoss() { turnCount = 0; }

    float Heading() const;  // -1 or 1: where it is going, or else where it faces
    float Stride() const;   // how far this frame's input can have taken it

    void OnLateTick() override;
    void PlayerRespawn() override;

private:
    void CalculateMoving();
    void Moving(Vec2 moveVector);
    void AutoFace();
    void Turn(bool left);
    bool IsModelTurnedLeft() const;

    Ref<PlayerControl> role;
    Ref<Object> model;
    float inputTime = 0;
};

}  // namespace talvoro
