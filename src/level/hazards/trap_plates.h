#pragma once

#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class Particles;
class Skeleton;

// Keeps a trap's collider on its animated blade.
class MovingDangerStepBySkeleton : public Component {
public:
    Ref<Skeleton> skeleton;  // left out: its own
    Ref<Object> childFlat;

    static void Describe(Schema<MovingDangerStepBySkeleton>& schema);

    void OnStart() override;
    void OnTick() override;

private:
    Ref<Object> center;
};

// Something that gives under the cat, together with its twin in the other world, and rises again
// when the cat leaves or dies.
class FootPad : public Component, public GameManagerRoleListener {
public:
    Ref<Skeleton> triggerSkeleton;
    bool isActive = true;
    bool isFootOn = false;

    static void Describe(Schema<FootPad>& schema);

    virtual void SetTriggerSkeletonDown();
    virtual void SetTriggerSkeletonUp();

    void OnStart() override;
    void OnBodyLeave(Collider& body) override;
    void PlayerDead() override;

private:
    virtual Ref<FootPad> Twin() const = 0;
    void RiseWithTwin();
};

// A pressure plate. It fires its steps after a delay, and is armed again when their attack ends.
class MovingDangerStepTriggerBySkeleton : public FootPad {
public:
    float delayTime = 1;
    std::vector<Ref<Skeleton>> steps;
    Ref<MovingDangerStepTriggerBySkeleton> other;
    std::vector<Ref<Particles>> effects;

    static void Describe(Schema<MovingDangerStepTriggerBySkeleton>& schema);

    void Touched();
    void SetTriggerSkeletonDown() override;
    void SetTriggerSkeletonUp() override;
    void PlayDust();
    void StepStartMove();

    void OnStart() override;
    void OnBodyEnter(Collider& body) override;

private:
    Ref<FootPad> Twin() const override { return other; }
    void CompleteEvent(const std::string& animation);
    Sequence PlayerSkeletonUpSound();
    bool IsOnScreen() const;
};

// A mushroom that squashes under anything, and fires nothing.
class MovingDangerStepTriggerMashroom : public FootPad {
public:
    Ref<MovingDangerStepTriggerMashroom> other;

    static void Describe(Schema<MovingDangerStepTriggerMashroom>& schema);

    void OnBodyEnter(Collider& body) override;

private:
    Ref<FootPad> Twin() const override { return other; }
};

}  // namespace talvoro
