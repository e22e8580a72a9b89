#pragma once

#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class GameShowController;

// Introduces a floating area once, with the camera tour on the same object. Outside, it also takes
// the cat to the inside world, where the air carries.
class FloatingTriggerShow : public Component, public GameManagerRoleListener {
public:
    static inline bool inShow = false;  // some area is being shown

    bool actived = false;  // played, here or by the partner
    Ref<FloatingTriggerShow> otherTrigger;
    bool outSide = true;

    static void Describe(Schema<FloatingTriggerShow>& schema);

    void OnStart() override;
    void OnDisable() override { BreakOff(); }
    void OnBodyEnter(Collider& body) override;
    void PlayerDead() override;

private:
    Sequence ShowBeginOut();
    Sequence ShowBeginIn();
    void Finish();
    void BreakOff();

    Ref<GameShowController> show;
    bool showing = false;  // this one holds show time
};

}  // namespace talvoro
