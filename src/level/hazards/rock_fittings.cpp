/*
 * Three small helpers for a rolling rock: dust, pace and an upright child. Each looks to an object
 * above itself in the hierarchy and works without the other two.
 */
#include "level/hazards/rock_fittings.h"

#include "engine/motion/particles.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "level/hazards/death_area.h"

namespace talvoro {

void TrailCtrl::Describe(Schema<TrailCtrl>& schema) {
    schema.Field("trail", &TrailCtrl::trail);
}

void TrailCtrl::OnStart() {
    if (trail) particles = trail->Get<Particles>();
    if (particles) ptcRate = particles->rate;
    da = Owner().GetInParents<DeathArea>();
}

void TrailCtrl::OnTick() {
    if (particles) particles->rate = da && da->rockVelocity.x >= 0.1f ? ptcRate : 0;
}

void RockPace::Describe(Schema<RockPace>& schema) {
    schema.Field("speed", &RockPace::speed);
    schema.Field("acceleration", &RockPace::acceleration);
}

void RockPace::OnStart() {
    body = Owner().GetInParents<RigidBody>();
}

void RockPace::OnStep() {
    if (!body || !body->IsDynamic()) return;
    const float way = Sign(speed);
    Vec2 velocity = body->Velocity();
    // Multiplying by way mirrors a leftward rock into a rightward one, so a single min serves both
    // directions. With speed -4 and velocity -3, a gain of 0.1 gives min(3.1, 4) and so -3.1,
    // while a rock at -5 is cut to -4 at once.
    velocity.x = way * std::min(way * velocity.x + acceleration * Clock::kStep, std::abs(speed));
    body->SetVelocity(velocity);
}

void KeepUpright::Describe(Schema<KeepUpright>& schema) {
    schema.Field("offset", &KeepUpright::offset);
}

void KeepUpright::OnLateTick() {
    const Ref<Object> parent = Owner().Parent();
    if (!parent) return;
    const Vec3 place = parent->Position() + offset;
    if (Position() == place && Owner().Angle() == 0) return;
    Owner().SetAngle(0);
    SetPosition(place);
}

}  // namespace talvoro
