/*
 * Pushes the plank at the cat's x on each physics step while the cat is inside the trigger.
 * Entering and leaving set the flag that OnStep tests, and the role listener clears it when the
 * player dies.
 */
#include "level/platforms/seesaw_script.h"

#include "cat/controller/player_control.h"
#include "engine/physics/volumes.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void SeesawScript::Describe(Schema<SeesawScript>& schema) {
    schema.Field("seesaw", &SeesawScript::seesaw);
    schema.Field("baseForce", &SeesawScript::baseForce);
    schema.Field("addingForceMode", &SeesawScript::addingForceMode);
}

void SeesawScript::OnStart() {
    GameManager::Instance().AddRoleListener(this);
    if (!seesaw) seesaw = Owner().Child("seesaw");
    if (seesaw) rigidBody = seesaw->Get<Body3D>();
    box = Get<BoxVolume>();
    _player = GameManager::Instance().Player->Owner();
}

void SeesawScript::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player)) on = true;
}

void SeesawScript::OnBodyLeave(Collider& body) {
    if (body.HasTag(TagName::Player)) on = false;
}

void SeesawScript::OnStep() {
    if (!on || !rigidBody || !box) return;
    const float catX = _player->Position().x;
    // Distance from the middle is measured against half the box's width: in a box 4 wide, a cat 1
    // away from the middle is compared with 2. At the very middle the distance is 0.
    const float leverage = Progress(std::abs(Position().x - catX), box->size.x / 2);
    rigidBody->PushAt(Vec2(baseForce) * leverage, {catX, 0}, addingForceMode);
}

}  // namespace talvoro
