#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class FadeInOut;

// The base of whatever the cat uses by walking up to it and pressing the interact button.
class DistanceTrigger : public Component {
public:
    Ref<FadeInOut> notice;
    bool nearby = false;

    static void Describe(Schema<DistanceTrigger>& schema);

    void OnTick() override;

    virtual void OnDialogue() {}  // the interact action, in range
    virtual int GetTriggerDistance() const { return 2; }
    virtual void OnEnter();
    virtual void OnStay() {}
    virtual void OnLeave();
    virtual void FaceAtPlayer();

protected:
    DistanceTrigger() = default;
};

// Gives way to `target` as soon as the cat is next to it.
class ActiveTarget : public DistanceTrigger {
public:
    Ref<Object> target;

    static void Describe(Schema<ActiveTarget>& schema);

    void OnStart() override;
    int GetTriggerDistance() const override { return 1; }
    void OnEnter() override;
};

}  // namespace talvoro
