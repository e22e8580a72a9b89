/*
 * Lets rocks loose in three ways: by making a pair non-kinematic, by showing a hidden rock and
 * pushing it, or by dropping stones on a timer. RockDown waits for a caller, while the other two
 * start when the cat enters and set off their counterpart too.
 */
#include "level/hazards/rock_releasers.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {

void RockReleaser::Describe(Schema<RockReleaser>& schema) {
    schema.Field("Rock", &RockReleaser::Rock);
    schema.Field("OtherRock", &RockReleaser::OtherRock);
    schema.Action("RockDown", &RockReleaser::RockDown);
}

void RockReleaser::RockDown() {
    if (Rock) Rock->isKinematic = false;
    if (OtherRock) OtherRock->isKinematic = false;
}

void Level1Box2RockTrigger::Describe(Schema<Level1Box2RockTrigger>& schema) {
    schema.Field("rock1", &Level1Box2RockTrigger::rock1);
    schema.Field("rock2", &Level1Box2RockTrigger::rock2);
    schema.Field("otherTrigger", &Level1Box2RockTrigger::otherTrigger);
}

void Level1Box2RockTrigger::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    Appear();
    // Appear doesn't call on its own partner, so two triggers that name each other don't loop.
    if (otherTrigger) otherTrigger->Appear();
}

void Level1Box2RockTrigger::Appear() {
    if (!rock1 || !rock2) return;
    rock1->SetActive(true);
    if (const Ref<Body2D> body = rock1->Get<Body2D>()) body->Push({168, 0}, ForceMode::Impulse);
    rock2->SetActive(true);
}

void StonesFalling::Describe(Schema<StonesFalling>& schema) {
    schema.Field("stones", &StonesFalling::stones);
    schema.Field("fallInterval", &StonesFalling::fallInterval);
    schema.Field("other", &StonesFalling::other);
}

void StonesFalling::OnStart() {
    for (const Ref<Body3D>& stone : stones) {
        if (stone) stone->isKinematic = true;
    }
    // Starting with a full interval lets the first stone go on the first tick after the cat
    // enters. With 0.5, a tick of 0.02 gives 0.52 and drops it; the next stone has to wait from 0.
    time = fallInterval;
}

void StonesFalling::OnBodyEnter(Collider& body) {
    if (!body.HasTag(TagName::Player) || !HasStonesLeft()) return;
    fallStart = true;
    if (other) other->fallStart = true;
}

void StonesFalling::OnTick() {
    if (!fallStart) return;
    time += Clock::Delta();
    if (time <= fallInterval) return;
    time = 0;
    StoneFall(stoneIndex++);
    fallStart = HasStonesLeft();
}

void StonesFalling::StoneFall(int index) {
    // An index past the end is ignored, which covers a twin set off with no stones left.
    if (index < 0 || index >= std::ssize(stones)) return;
    if (stones[index]) stones[index]->isKinematic = false;
}

}  // namespace talvoro
