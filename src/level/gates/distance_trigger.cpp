/*
 * Measures how far the cat is each tick and turns that into enter, stay, leave and interact calls
 * for subclasses to override. `nearby` remembers the last state, so enter and leave run once a
 * visit. ActiveTarget uses the enter call to swap its owner for another object.
 */
#include "level/gates/distance_trigger.h"

#include "cat/controller/player_control.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/input/game_input.h"
#include "framework/input/input_mgr.h"
#include "level/gates/fade_in_out.h"

namespace talvoro {

void DistanceTrigger::Describe(Schema<DistanceTrigger>& schema) {
    schema.Field("notice", &DistanceTrigger::notice);
}

void DistanceTrigger::OnTick() {
    const GameManager& hub = GameManager::Instance();
    if (!hub.Player) return;
    const float distance = glm::distance(Vec2(hub.Player->Position()), Vec2(Position()));
    const auto range = static_cast<float>(GetTriggerDistance());
    // At exactly the range neither branch runs, and `nearby` stays as it was. On arrival OnEnter
    // comes before OnDialogue.
    if (distance < range) {
        if (!std::exchange(nearby, true)) OnEnter();
        if (hub.input->inputAvailable && hub.input->catInput->KeyX.WasPressed) OnDialogue();
        OnStay();
    } else if (nearby && distance > range) {
        nearby = false;
        OnLeave();
    }
}

void DistanceTrigger::OnEnter() {
    if (notice) notice->FadeIn();
}

void DistanceTrigger::OnLeave() {
    if (notice) notice->FadeOut(false);
}

void DistanceTrigger::FaceAtPlayer() {
    const float side = GameManager::Instance().Player->Position().x - Position().x;
    // Within 1 unit sideways the old angle stays. Beyond it, 3 to the right gives 90 and 3 to the
    // left gives -90.
    if (std::abs(side) > 1) Owner().SetAngles({0, 90 * Sign(side), 0});
}

void ActiveTarget::Describe(Schema<ActiveTarget>& schema) {
    schema.Extends<DistanceTrigger>();
    schema.Field("target", &ActiveTarget::target).Required();
}

void ActiveTarget::OnStart() {
    if (target) target->SetActive(false);
}

void ActiveTarget::OnEnter() {
    DistanceTrigger::OnEnter();
    Owner().SetActive(false);
    if (target) target->SetActive(true);
}

}  // namespace talvoro
