/*
 * Holds three separate parts of a lava scene. The kill zone compares the cat's position with the
 * sprite's outline tick by tick, without a collider, while the other two react to the cat's body
 * entering. They share no state.
 */
#include "level/hazards/lava.h"

#include "cat/controller/player_control.h"
#include "engine/motion/timeline.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void LavaDead::Describe(Schema<LavaDead>& schema) {
    schema.Field("isOutSide", &LavaDead::isOutSide);
}

void LavaDead::OnStart() {
    spriteRenderer = Get<Sprite>();
}

void LavaDead::OnTick() {
    GameManager& hub = GameManager::Instance();
    if (!hub.Player || !spriteRenderer || hub.IsOutside != isOutSide) return;
    if (Contains(Vec2(hub.Player->Position()))) hub.KillPlayer();
}

// A ray from the point crosses the outline an odd number of times only if it starts inside.
bool LavaDead::Contains(Vec2 point) {
    // Fetched afresh on every call, because the loop below overwrites the corners with their world
    // offset from the point, which puts the point at the origin.
    spriteRenderer->GetOutline(0, physicsShape);
    if (physicsShape.size() < 5) return false;
    for (Vec2& corner : physicsShape) corner = Vec2(Owner().ToWorld({corner, 0})) - point;

    bool inside = false;
    Vec2 from = physicsShape.back();
    for (const Vec2 to : physicsShape) {
        // A corner at height 0 counts as below, so a ray that passes through one isn't counted
        // twice, and the division can't meet equal heights. An edge from (2, -1) to (4, 3) crosses
        // at a quarter of its length, at x 2.5, which is to the right and flips inside.
        const bool straddles = (from.y > 0) != (to.y > 0);
        if (straddles && Lerp(from.x, to.x, from.y / (from.y - to.y)) > 0) inside = !inside;
        from = to;
    }
    return inside;
}

void LavaHideTrigger::Describe(Schema<LavaHideTrigger>& schema) {
    schema.Field("lava", &LavaHideTrigger::lava);
    schema.Field("stone", &LavaHideTrigger::stone);
}

void LavaHideTrigger::OnBodyEnter(Collider& other) {
    if (actived || !other.HasTag(TagName::Player)) return;
    actived = true;
    if (lava) lava->Destroy();
    if (stone) stone->SetActive(true);
}

void LavaTimelineController::Describe(Schema<LavaTimelineController>& schema) {
    schema.Field("timeline", &LavaTimelineController::timeline);
    schema.Field("delayTime", &LavaTimelineController::delayTime);
}

void LavaTimelineController::OnStart() {
    GameManager::Instance().AddRoleListener(this);
}

void LavaTimelineController::OnBodyEnter(Collider& other) {
    if (other.HasTag(TagName::Player)) Run(TimelinePlay());
}

Sequence LavaTimelineController::TimelinePlay() {
    if (delayTime > 0) co_await Seconds(delayTime);
    if (timeline) timeline->Play();
}

void LavaTimelineController::PlayerRespawn() {
    if (timeline) timeline->Stop();
}

}  // namespace talvoro
