/*
 * Judges whether a rock kills the cat that touches it. The subclasses pass the rock's velocity to
 * Sample each tick, and the contact methods of the base weigh it against the direction to the cat.
 * A chasing rock needs only speed, while for others the virtual Crushes decides.
 */
#include "level/hazards/death_area.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volumes.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/layer_name.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

Vec3 VelocityOf(Ref<RigidBody> body) {
    return body ? Vec3(body->Velocity(), 0) : Vec3{};
}

}  // namespace

void RockKillZone::Describe(Schema<RockKillZone>& schema) {
    schema.Field("chaseRock", &RockKillZone::chaseRock);
    schema.Field("_isFacingRight", &RockKillZone::_isFacingRight);
    schema.Field("rockRigid2D", &RockKillZone::rockRigid2D);
}

void RockKillZone::Sample(Vec3 velocity) {
    rockVelocity = velocity;
    // A rock with no sideways motion keeps its last facing.
    if (velocity.x != 0) _isFacingRight = velocity.x > 0;
}

void RockKillZone::OnBodyEnter(Collider& other) {
    OnBodyStay(other);
}

void RockKillZone::OnBodyStay(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    catVector = other.Position() - Position();
    const bool kills = chaseRock ? std::abs(rockVelocity.x) > kSlowestDeadly : Crushes();
    if (kills) GameManager::Instance().KillPlayer();
}

bool RockKillZone::Crushes() const {
    if (rockVelocity.y > 0) return false;
    // The sum leans the heading downwards. A velocity of (5, 0) gives (1, -1), so the 45 degrees
    // to each side reach from straight below the rock to level in front of it.
    const Vec3 heading = Normalized(rockVelocity) + gVector;
    return AngleBetween(Vec2(heading), Vec2(catVector)) <= 45;
}

void DeathArea::Describe(Schema<DeathArea>& schema) {
    schema.Extends<RockKillZone>();
    schema.Field("using2D", &DeathArea::using2D);
}

void DeathArea::OnStart() {
    if (using2D) {
        rockRigid2D = Owner().GetInParents<Body2D>();
    } else {
        rockRigid = Get<Body3D>();
    }
}

void DeathArea::OnTick() {
    Sample(using2D ? VelocityOf(rockRigid2D) : VelocityOf(rockRigid));
}

void DeathAreaByRocks::Describe(Schema<DeathAreaByRocks>& schema) {
    schema.Extends<RockKillZone>();
    schema.Field("deathAngle", &DeathAreaByRocks::deathAngle);
}

void DeathAreaByRocks::OnStart() {
    if (const Ref<SphereVolume> sphere = Get<SphereVolume>()) {
        // With a radius of 0.5 and a scale of 2 the ray is 1 long, from the centre to the rock's
        // underside.
        rayLength = sphere->radius * Owner().WorldScale().y;
    }
    layer = LayerMask::Of({LayerName::Ground});
}

void DeathAreaByRocks::OnTick() {
    Sample(VelocityOf(rockRigid2D));
    // The first hit is the rock itself.
    std::array<CastHit, 2> raycasts;
    onGround = CastRayAll(Vec2(Position()), Vec2(gVector), rayLength, layer, raycasts) > 1;
}

bool DeathAreaByRocks::Crushes() const {
    if (!onGround) return RockKillZone::Crushes();
    const bool rolling = std::abs(rockVelocity.x) > kSlowestDeadly;
    // The signs must agree. At speed 3 a cat at x -1 gives -3 and is behind, and one straight
    // above or below gives 0 and counts as ahead.
    const bool ahead = rockVelocity.x * catVector.x >= 0;
    // With a deathAngle of 120, a cat level with the centre, at 90, is killed, and one on top, at
    // 180, is not.
    return rolling && ahead && AngleBetween(Vec2(catVector), Vec2(gVector)) <= deathAngle;
}

}  // namespace talvoro
