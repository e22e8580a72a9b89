/*
 * When the cat enters, the trigger starts its own platforms and those of the trigger in `other`,
 * and both then fade their runes in over their duration. Move sets actived on each of the two, so
 * entering either of them later does nothing.
 */
#include "level/gates/bridge_moving_trigger.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"
#include "level/platforms/path_boards.h"

namespace talvoro {

void BridgeMovingTrigger::Describe(Schema<BridgeMovingTrigger>& schema) {
    schema.Field("actived", &BridgeMovingTrigger::actived);
    schema.Field("other", &BridgeMovingTrigger::other);
    schema.Field("bridges", &BridgeMovingTrigger::bridges);
    schema.Field("show", &BridgeMovingTrigger::show);
    schema.Field("runes", &BridgeMovingTrigger::runes);
    schema.Field("duration", &BridgeMovingTrigger::duration);
    schema.Action("Move", &BridgeMovingTrigger::Move);
}

void BridgeMovingTrigger::OnBodyEnter(Collider& body) {
    if (actived || !body.HasTag(TagName::Player)) return;
    for (const Ref<BridgeMovingTrigger>& trigger : {Ref(*this), other}) {
        if (!trigger) continue;
        trigger->show = true;
        trigger->Move();
    }
}

// Called by itself it moves the bridges but lights no runes, as those wait for show.
void BridgeMovingTrigger::Move() {
    actived = true;
    for (const Ref<Object>& bridge : bridges) {
        const Ref<MovingPlatform> platform = bridge ? bridge->Get<MovingPlatform>() : nullptr;
        if (platform) platform->PlatformMove();
    }
}

void BridgeMovingTrigger::OnTick() {
    // With a duration of 2, half a second gives the runes an alpha of 0.25. If show is cleared, t
    // runs back but the runes keep the alpha they had.
    t = MoveTowards(t, show ? duration : 0, Clock::Delta());
    if (!show) return;
    for (const Ref<Object>& rune : runes) {
        if (rune) runeFadeIn(*rune);
    }
}

void BridgeMovingTrigger::runeFadeIn(Object& rune) const {
    if (const Ref<Sprite> sprite = rune.Get<Sprite>()) sprite->color.a = Progress(t, duration);
}

}  // namespace talvoro
