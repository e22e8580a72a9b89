/*
 * Both zones write the same permission on the hub, so where they overlap the last write counts.
 * One sets it each tick from the cat's position, the other while the cat touches it and once when
 * it leaves.
 */
#include "framework/game/switch_zones.h"

#include "cat/controller/player_control.h"
#include "engine/physics/collider.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void CanChangeArea::OnTick() {
    GameManager& hub = GameManager::Instance();
    if (hub.Player) hub.SetIfCanChangeWorld(hub.Player->Position().x > Position().x);
}

void cantChangeWorld::OnCreate() {
    // Asked for up front, because `OnBodyStay` uses the script without a check.
    Needs(GameManager::Instance().ChangeWorldScript, "the world switch on the level's hub");
}

void cantChangeWorld::OnBodyStay(Collider& body) {
    if (!body.HasTag(TagName::Player)) return;
    GameManager& hub = GameManager::Instance();
    if (!hub.IsOutside) hub.ChangeWorldScript->SwitchWorld();
    hub.SetIfCanChangeWorld(false);
}

void cantChangeWorld::OnBodyLeave(Collider& body) {
    // The cat also leaves when its scene goes, perhaps after the hub.
    GameManager* hub = GameManager::Existing();
    if (hub && body.HasTag(TagName::Player)) hub->SetIfCanChangeWorld(true);
}

}  // namespace talvoro
