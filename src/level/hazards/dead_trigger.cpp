/*
 * Kills the player when a body on the danger layer enters, with that layer looked up once at
 * creation.
 */
#include "level/hazards/dead_trigger.h"

#include "engine/physics/collider.h"
#include "framework/game/game_manager.h"
#include "framework/game/layer_name.h"

namespace talvoro {

void DeadTrigger::OnCreate() {
    insterestLayer = Layer(LayerName::Danger);
}

void DeadTrigger::OnBodyEnter(Collider& other) {
    if (other.Owner().layer == insterestLayer) GameManager::Instance().KillPlayer();
}

}  // namespace talvoro
