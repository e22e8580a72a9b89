#pragma once

#include "engine/scene/template.h"
#include "framework/game/managed_behaviour.h"

namespace talvoro {

class Animator;

enum class eSpiritAction {
    Idle,
    Jump,
    BigJump,
    Run,
    Roll,
    Up,
    Sleep,
    Finish,
    RollMove,
    RunCutScene,
    Reset
};
constexpr std::string_view EnumNames(eSpiritAction) {
    return "Idle, Jump, BigJump, Run, Roll, Up, Sleep, Finish, RollMove, RunCutScene, Reset";
}

// One step of a spirit's path: an action on the way to a point, and another on arriving.
struct MovePathInfo {
    eSpiritAction beforeMoveAction = eSpiritAction::Run;
    float beforeActionType = 0;
    float beforeActionSpeed = 1;
    float moveTime = 0;
    eSpiritAction afterMoveAction = eSpiritAction::Run;
    float afterActionType = 0;
    float afterActionSpeed = 1;
    float moveFinishTime = 0;   // the wait after arriving
    Ref<Object> targetPoint;    // none: it stays where it is
    bool lookAtTarget = false;  // true keeps its facing

    static void Describe(Schema<MovePathInfo>& schema);
};

// A lantern spirit. It rests where it stands until it is told to run one of its two paths.
class SpiritNormal : public ManagedBehaviour {
public:
    Ref<Object> spiritModel;  // else the child "Ani_Spirit", else one from the pool
    Vec3 modelRotation{};     // of a model from the pool
    Template deathEffect;

    eSpiritAction orignalAction = eSpiritAction::Idle;
    float orignalActionType = 0;
    float orignalActionDelay = 0;
    bool randomAction = false;

    bool onlyOneTime = true;
    bool autoStart = false;
    float startDelay = 0;
    std::vector<MovePathInfo> movePath;
    bool isLoop = false;

    std::vector<MovePathInfo> movePathByTrigger;
    float triggerDelay = 0;  // before each of its steps
    bool isLoopByTrigger = false;

    bool lookingAt = false;
    float lookingAtSpeed = 2;
    float lookingAtDelayTime = 0;
    Ref<Object> lookingAtTarget;

    bool touched = false;
    bool isShowing = false;
    bool isRotating = false;

    static void Describe(Schema<SpiritNormal>& schema);

    void ShowStart();
    // Takes over from whatever it was doing, at the step where this path last was.
    void ShowStartByTrigger();
    // As on a keypad: 4 left, 6 right, 8 towards the camera, 2 away from it.
    void TurnByOrder(int direction);

    void DoAnimation(eSpiritAction action);
    void SetActionType(float num);
    void SetActionSpeed(float speed);
    void MoveByTween(Ref<Object> target, bool lookAtTarget, float time);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void AutoUpdate() override;

private:
    Sequence OrignalActionDelay();
    Sequence BeginShowWithDelay();
    Sequence ActionStart(MovePathInfo step);
    Sequence ActionStartByTrigger();
    void TakePooledModel();
    void Finish();
    void TurnTowards(float yaw, float speed);

    Ref<Animator> _animatior;
    Ref<Object> spriteParent;
    bool ifUsePoor = false;
    Task runningSequence;
    std::size_t curIndex = 0;
    std::size_t curIndexByTrigger = 0;
    float actionType = 0;
    // A spirit only ever turns about the upright axis, so a rotation is one angle.
    float turnTargetQua = 0;
    std::optional<float> lookingAtTargetQua;
    float _lookingAtTimeCount = 0;
};

}  // namespace talvoro
