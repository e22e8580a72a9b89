/*
 * Drives a spirit along scripted steps, each with an action, a move, a second action and a pause.
 * ShowStart plays movePath and ShowStartByTrigger plays movePathByTrigger; both go through
 * ActionStart, and runningSequence holds whichever was started last. The visible model is either
 * the spirit's own child or one borrowed from a pool between OnEnable and OnDisable, so code that
 * touches the model or its animator must allow for null. Turning is only requested by the steps;
 * AutoUpdate carries it out.
 */
#include "level/spirits/spirit_normal.h"

#include "cat/controller/player_control.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/game_object_pool.h"

namespace talvoro {
namespace {

using enum eSpiritAction;

// The share of the remaining angle covered per second, not degrees per second.
constexpr float kRotateSpeed = 5;
constexpr float kPooledScale = 0.25f;

struct AnimatorWrites {
    eSpiritAction action;
    const char* trigger;
    const char* gait;  // the one flag left on; "" for none, null to leave them all as they are
};

// Sleep, for example, fires its trigger and clears the gait flags, while BigJump fires its trigger
// and leaves them alone. An action without a row does nothing in DoAnimation, apart from Finish,
// which is handled before the lookup.
constexpr AnimatorWrites kAnimatorWrites[] = {
    {Idle, nullptr, "Idle"},
    {Jump, nullptr, "Jump"},
    {BigJump, "BigJump", nullptr},
    {Run, nullptr, "Run"},
    {Roll, nullptr, "Roll"},
    {Up, "Up", "Idle"},
    {Sleep, "Sleep", ""},
    {RollMove, nullptr, "RollMove"},
    {RunCutScene, "RunCutScene", nullptr},
    {Reset, "reset", nullptr},
};

}  // namespace

void MovePathInfo::Describe(Schema<MovePathInfo>& schema) {
    schema.Field("beforeMoveAction", &MovePathInfo::beforeMoveAction);
    schema.Field("beforeActionType", &MovePathInfo::beforeActionType);
    schema.Field("beforeActionSpeed", &MovePathInfo::beforeActionSpeed);
    schema.Field("moveTime", &MovePathInfo::moveTime);
    schema.Field("afterMoveAction", &MovePathInfo::afterMoveAction);
    schema.Field("afterActionType", &MovePathInfo::afterActionType);
    schema.Field("afterActionSpeed", &MovePathInfo::afterActionSpeed);
    schema.Field("moveFinishTime", &MovePathInfo::moveFinishTime);
    schema.Field("targetPoint", &MovePathInfo::targetPoint);
    schema.Field("lookAtTarget", &MovePathInfo::lookAtTarget);
}

void SpiritNormal::Describe(Schema<SpiritNormal>& schema) {
    schema.Field("spiritModel", &SpiritNormal::spiritModel);
    schema.Field("modelRotation", &SpiritNormal::modelRotation);
    schema.Field("deathEffect", &SpiritNormal::deathEffect);
    schema.Field("orignalAction", &SpiritNormal::orignalAction);
    schema.Field("orignalActionType", &SpiritNormal::orignalActionType);
    schema.Field("orignalActionDelay", &SpiritNormal::orignalActionDelay);
    schema.Field("randomAction", &SpiritNormal::randomAction);
    schema.Field("onlyOneTime", &SpiritNormal::onlyOneTime);
    schema.Field("autoStart", &SpiritNormal::autoStart);
    schema.Field("startDelay", &SpiritNormal::startDelay);
    schema.Field("movePath", &SpiritNormal::movePath);
    schema.Field("isLoop", &SpiritNormal::isLoop);
    schema.Field("movePathByTrigger", &SpiritNormal::movePathByTrigger);
    schema.Field("triggerDelay", &SpiritNormal::triggerDelay);
    schema.Field("isLoopByTrigger", &SpiritNormal::isLoopByTrigger);
    schema.Field("lookingAt", &SpiritNormal::lookingAt);
    schema.Field("lookingAtSpeed", &SpiritNormal::lookingAtSpeed);
    schema.Field("lookingAtDelayTime", &SpiritNormal::lookingAtDelayTime);
    schema.Field("lookingAtTarget", &SpiritNormal::lookingAtTarget);
    schema.Action("ShowStart", &SpiritNormal::ShowStart);
    schema.Action("ShowStartByTrigger", &SpiritNormal::ShowStartByTrigger);
    schema.Action("TurnByOrder", &SpiritNormal::TurnByOrder);
    schema.Action("DoAnimation", &SpiritNormal::DoAnimation);
}

// The spirit's own model comes first, and the pool is asked only when there is none. A pooled
// model kept through a suspension skips both branches and keeps the animator it came with.
void SpiritNormal::OnEnable() {
    if (!spiritModel) spiritModel = Owner().Child("Ani_Spirit");
    if (!spiritModel) {
        TakePooledModel();
    } else if (!ifUsePoor) {
        _animatior = Get<Animator>();
    }
}

void SpiritNormal::TakePooledModel() {
    spiritModel = GameObjectPool::Instance().GetTKModel();
    // With no model from the pool the spirit still runs its steps, unseen, and asks again the next
    // time it is enabled.
    if (!spiritModel) return;
    if (!spriteParent) spriteParent = Object::Create("spriteParent", Owner());
    spiritModel->SetParent(spriteParent, Object::Keep::LocalPose);
    // The whole local pose is set here, so nothing from the model's earlier use carries over.
    spiritModel->SetLocalPosition({});
    spiritModel->SetLocalAngles(modelRotation);
    spiritModel->SetLocalScale(Vec3(kPooledScale));
    _animatior = spiritModel->Get<Animator>();
    ifUsePoor = true;
}

void SpiritNormal::OnDisable() {
    // A suspended level comes back as it was, so its spirits keep their models.
    if (!ifUsePoor || Owner().IsSuspended()) return;
    GameObjectPool* pool = GameObjectPool::Existing();
    // The references are dropped only once the pool has taken the model back. Clearing them makes
    // the next OnEnable fetch another.
    if (!pool || !pool->RecycleTK(spiritModel)) return;
    spiritModel = nullptr;
    _animatior = nullptr;
}

void SpiritNormal::OnStart() {
    ManagedBehaviour::OnStart();
    if (lookingAt && GameManager::Instance().Player) {
        lookingAtTarget = GameManager::Instance().Player->Owner();
    }
    if (randomAction) {
        // Run has to be qualified here, because inside the class the bare name means the call that
        // starts a sequence. The range below must match the number of entries.
        constexpr eSpiritAction kRestingActions[] = {Idle, Jump, eSpiritAction::Run, Sleep};
        orignalAction = kRestingActions[Dice().Range(0, 4)];
        startDelay = Dice().Range(0.0f, 1.5f);
    }
    SetActionType(orignalActionType);
    if (autoStart) {
        ShowStart();
    } else {
        Run(OrignalActionDelay());
    }
}

Sequence SpiritNormal::OrignalActionDelay() {
    co_await Seconds(orignalActionDelay);
    DoAnimation(orignalAction);
}

void SpiritNormal::ShowStart() {
    // isShowing blocks a second start while the path plays; touched blocks any later one when
    // onlyOneTime is set.
    if (isShowing || (touched && onlyOneTime)) return;
    isShowing = true;
    touched = true;
    runningSequence = Run(BeginShowWithDelay());
}

Sequence SpiritNormal::BeginShowWithDelay() {
    co_await Seconds(startDelay);
    // Without this return, an empty path with isLoop set would go round forever without reaching a
    // wait. isShowing stays set on this way out, so later calls to ShowStart do nothing.
    if (movePath.empty()) {
        DoAnimation(orignalAction);
        co_return;
    }
    do {
        for (curIndex = 0; curIndex < movePath.size(); ++curIndex) {
            co_await ActionStart(movePath[curIndex]);
        }
    } while (isLoop);
    isShowing = false;
}

// Takes over from whatever sequence is running. The index moves on only after a step is finished,
// so a new trigger during the second of three steps begins that step again. An empty path returns
// at once, before anything is stopped.
void SpiritNormal::ShowStartByTrigger() {
    if (curIndexByTrigger >= movePathByTrigger.size()) return;
    runningSequence.Stop();
    // The move is a tween of its own and would carry on after its sequence is stopped.
    KillTweens(Owner());
    runningSequence = Run(ActionStartByTrigger());
}

Sequence SpiritNormal::ActionStartByTrigger() {
    do {
        for (; curIndexByTrigger < movePathByTrigger.size(); ++curIndexByTrigger) {
            co_await Seconds(triggerDelay);
            co_await ActionStart(movePathByTrigger[curIndexByTrigger]);
        }
        // Going back to the first step serves the loop, and also lets a finished path be triggered
        // again.
        curIndexByTrigger = 0;
    } while (isLoopByTrigger);
    // A ShowStart sequence stopped by the trigger never gets to clear this flag, so it is cleared
    // here.
    isShowing = false;
}

// Takes the step by value, so the sequence owns its copy across the waits. The type is set before
// the action because Finish reads it. The wait runs beside the tween for the same moveTime, and
// takes as long even when there is no target.
Sequence SpiritNormal::ActionStart(MovePathInfo step) {
    SetActionType(step.beforeActionType);
    DoAnimation(step.beforeMoveAction);
    SetActionSpeed(step.beforeActionSpeed);
    MoveByTween(step.targetPoint, step.lookAtTarget, step.moveTime);
    co_await Seconds(step.moveTime);

    SetActionType(step.afterActionType);
    DoAnimation(step.afterMoveAction);
    SetActionSpeed(step.afterActionSpeed);
    co_await Seconds(step.moveFinishTime);
}

void SpiritNormal::MoveByTween(Ref<Object> target, bool lookAtTarget, float time) {
    if (!target) return;
    KillTweens(Owner());
    const Vec3 goal = target->Position();
    // A goal with a larger x gives 6, which is yaw 90, and a smaller one gives 4, which is yaw
    // 270. With equal x the spirit keeps its facing.
    if (!lookAtTarget && goal.x != Position().x) TurnByOrder(goal.x > Position().x ? 6 : 4);
    MoveTo(Owner(), goal, time).Ease(Ease::Linear);
}

// Only records the yaw and leaves the turning to AutoUpdate. Codes outside the table, or a missing
// model, change nothing.
void SpiritNormal::TurnByOrder(int direction) {
    constexpr std::pair<int, float> kYaws[] = {{2, 0}, {4, 270}, {6, 90}, {8, 180}};
    for (const auto& [code, yaw] : kYaws) {
        if (code != direction || !spiritModel) continue;
        turnTargetQua = yaw;
        isRotating = true;
    }
}

void SpiritNormal::DoAnimation(eSpiritAction action) {
    if (action == eSpiritAction::Finish) return Finish();
    const auto* writes = std::ranges::find(kAnimatorWrites, action, &AnimatorWrites::action);
    if (!_animatior || writes == std::end(kAnimatorWrites)) return;
    if (writes->trigger) _animatior->SetTrigger(writes->trigger);
    if (!writes->gait) return;
    // All four are cleared first, so the gait before this one does not stay on beside it.
    for (const char* gait : {"Idle", "Run", "Jump", "Roll"}) _animatior->SetBool(gait, false);
    if (*writes->gait != '\0') _animatior->SetBool(writes->gait, true);
}

void SpiritNormal::Finish() {
    if (actionType == 1 && deathEffect) {
        deathEffect.Make({.position = Position(), .angles = Vec3{}})->Destroy(2);
    }
    Owner().SetActive(false);
}

void SpiritNormal::SetActionType(float num) {
    // Kept here as well as in the animator, so that Finish can test it even without a model.
    actionType = num;
    if (_animatior) _animatior->SetFloat("actionType", num);
}

void SpiritNormal::SetActionSpeed(float speed) {
    // A speed of 0 counts as 1, so a step with no speed filled in does not freeze the animation.
    if (_animatior) _animatior->speed = speed == 0 ? 1 : speed;
}

// Covers a share of the gap each frame, so the turn slows as it closes: at speed 5 and a frame of
// 0.02 s the share is 0.1, and from 0 towards 90 it goes to 9, then 17.1. The clamp keeps a long
// frame from overshooting.
void SpiritNormal::TurnTowards(float yaw, float speed) {
    const float now = spiritModel->Angles().y;
    spiritModel->SetAngles({0, now + AngleDelta(now, yaw) * Clamp01(speed * Clock::Delta()), 0});
}

void SpiritNormal::AutoUpdate() {
    if (!spiritModel) return;
    if (isRotating) {
        TurnTowards(turnTargetQua, kRotateSpeed);
        // The easing only draws nearer to its goal, so a turn counts as done within 0.1 degrees.
        isRotating = std::abs(AngleDelta(spiritModel->Angles().y, turnTargetQua)) > 0.1f;
    }
    if (!lookingAt || !lookingAtTarget) return;
    _lookingAtTimeCount += Clock::Delta();
    // The direction to the target is sampled at intervals, and between samples the model keeps
    // turning to the last yaw. Until the first sample there is no yaw, hence the test below.
    if (_lookingAtTimeCount > lookingAtDelayTime) {
        const Vec3 way = lookingAtTarget->Position() - spiritModel->Position();
        // With x first, straight along z gives 0 and straight along x gives 90, which agrees with
        // the yaws in TurnByOrder.
        lookingAtTargetQua = Degrees(std::atan2(way.x, way.z));
        _lookingAtTimeCount = 0;
    }
    if (lookingAtTargetQua) TurnTowards(*lookingAtTargetQua, lookingAtSpeed);
}

}  // namespace talvoro
