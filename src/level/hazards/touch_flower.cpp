/*
 * Plays the leaf particles on the first fitting touch and then clears _isActive, so that later
 * touches do nothing.
 */
#include "level/hazards/touch_flower.h"

#include "engine/motion/particles.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void TouchFlower::Describe(Schema<TouchFlower>& schema) {
    schema.Field("FlyLeaf", &TouchFlower::FlyLeaf).Required();
    schema.Field("woodTrigger", &TouchFlower::woodTrigger);
}

void TouchFlower::OnBodyEnter(Collider& body) {
    // The branch is known by its object's name, which must match exactly.
    const bool branch = woodTrigger && body.Owner().name == "fallbranch";
    if (!_isActive || !(branch || body.HasTag(TagName::Player))) return;
    if (FlyLeaf) FlyLeaf->Play();
    _isActive = false;
}

}  // namespace talvoro
