/*
 * Ties an object to a Box2D body that exists only while it is dynamic. Simulated is the way in: it
 * drops or builds the b2Body, takes over a pose set on the object from outside, and refits the
 * fixtures if colliders changed. BeforeStep records the pose a step starts from, and Show writes a
 * blend of that and the body's present pose to the object. The last pose written is remembered in
 * shown_, which is how FollowObject tells outside moves from the body's own.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"
#include "engine/physics/space.h"
#include "engine/scene/schema.h"

namespace talvoro {

void Hinge::Describe(Schema<Hinge>& schema) {
    schema.Field("anchor", &Hinge::anchor);
    schema.Field("minAngle", &Hinge::minAngle);
    schema.Field("maxAngle", &Hinge::maxAngle);
    schema.Field("spring", &Hinge::spring);
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("isKinematic", &RigidBody::isKinematic);
    schema.Field("frozen", &RigidBody::frozen);
    schema.Field("gravityScale", &RigidBody::gravityScale);
    schema.Field("mass", &RigidBody::mass);
    schema.Field("drag", &RigidBody::drag);
    schema.Field("spinDrag", &RigidBody::spinDrag);
    schema.Field("fixedRotation", &RigidBody::fixedRotation);
    schema.Field("hinge", &RigidBody::hinge);
}

Vec2 RigidBody::Velocity() const {
    return body_ && IsDynamic() ? FromB2(body_->GetLinearVelocity()) : Vec2{};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (Simulated()) body_->SetLinearVelocity(ToB2(velocity));
}

void RigidBody::Push(Vec2 amount, ForceMode mode) {
    // At the centre of mass a push adds no spin.
    if (Simulated()) PushAt(amount, FromB2(body_->GetWorldCenter()), mode);
}

void RigidBody::PushAt(Vec2 amount, Vec2 point, ForceMode mode) {
    if (!Simulated()) return;
    if (mode == ForceMode::Impulse) {
        body_->ApplyLinearImpulse(ToB2(amount), ToB2(point), true);
    } else {
        body_->ApplyForce(ToB2(amount), ToB2(point), true);
    }
}

void RigidBody::OnEnable() {
    Simulation::Of(family_).Add(*this);
    // Colliders below may have looked for their body before this one was enabled, so they look
    // again.
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) collider->FindBody();
}

void RigidBody::OnDisable() {
    Simulation::Of(family_).Remove(*this);
    Drop();
}

b2Body* RigidBody::Simulated() {
    if (!IsDynamic()) {
        Drop();
        return nullptr;
    }
    if (!body_) Build();
    // Must precede the fitting, which measures the colliders from the object's pose.
    FollowObject();
    if (collidersChanged_) FitColliders();
    return body_;
}

void RigidBody::Build() {
    Simulation& simulation = Simulation::Of(family_);
    // Equal from the start, so that FollowObject sees no outside move and Show has nothing to
    // blend from elsewhere.
    shown_ = beforeStep_ = ObjectPose();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToB2(shown_.position);
    definition.angle = Radians(shown_.angle);
    definition.linearDamping = drag;
    definition.angularDamping = spinDrag;
    definition.fixedRotation = fixedRotation;
    body_ = simulation.World().CreateBody(&definition);
    // The new body has no fixtures yet; Simulated adds them right after.
    collidersChanged_ = true;
    if (!hinge) return;

    b2RevoluteJointDef joint;
    // The joint's angle is 0 in the pose the body is built in, so the limits and the spring count
    // from there.
    joint.Initialize(&simulation.Anchor(), body_, ToB2(Vec2(Owner().ToWorld({hinge->anchor, 0}))));
    // Equal or reversed limits, such as 0 and 0, let it swing freely.
    joint.enableLimit = hinge->minAngle < hinge->maxAngle;
    if (joint.enableLimit) {
        joint.lowerAngle = Radians(hinge->minAngle);
        joint.upperAngle = Radians(hinge->maxAngle);
    }
    simulation.World().CreateJoint(&joint);
}

void RigidBody::FitColliders() {
    collidersChanged_ = false;
    // The colliders are measured where the object is shown, which lags a little behind the body.
    Show(1);
    // Brings the shapes up to the pose that Show has just given the object.
    Space::Of(family_).Refresh();
    // New fixtures and mass can shift the centre of mass, for which Box2D adjusts the linear
    // velocity, so the old one is put back at the end.
    const b2Vec2 velocity = body_->GetLinearVelocity();
    while (b2Fixture* fixture = body_->GetFixtureList()) body_->DestroyFixture(fixture);
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) {
        // A collider under a nested body belongs to that one, and triggers never become solid.
        if (collider->IsRunning() && !collider->isTrigger && collider->Body().Get() == this) {
            Simulation::AddFixtures(*body_, *collider);
        }
    }

    b2MassData spread;
    // The fixtures decide the centre and spread of the mass, the field its amount: a measured mass
    // of 4 with inertia 2 and a `mass` of 10 gives inertia 5.
    body_->GetMassData(&spread);
    // With nothing solid on it, it turns like a unit mass a unit away.
    spread.I = spread.mass > 0 ? spread.I * mass / spread.mass : mass;
    spread.mass = mass;
    body_->SetMassData(&spread);
    body_->SetLinearVelocity(velocity);
    body_->SetAwake(true);
}

void RigidBody::Drop() {
    // Destroying the body takes its fixtures and its hinge joint along.
    if (body_) Simulation::Of(family_).World().DestroyBody(std::exchange(body_, nullptr));
}

RigidBody::Pose RigidBody::ObjectPose() const {
    return {Vec2(Position()), Owner().Angle()};
}

void RigidBody::FollowObject() {
    // More than the rounding of a new parent or of a far place.
    constexpr float kMoved = 0.001f;
    constexpr float kTurned = 0.01f;
    const Pose pose = ObjectPose();
    // Compared with the pose last shown, not with the body, which the object trails between steps
    // without having been moved.
    if (glm::distance(pose.position, shown_.position) < kMoved &&
        std::abs(AngleDelta(pose.angle, shown_.angle)) < kTurned) {
        return;
    }
    shown_ = beforeStep_ = pose;
    const float angle = Degrees(body_->GetAngle());
    // Keeps the body's whole turns: a body at 370 degrees whose object is set to 30 goes to 390,
    // so a hinge doesn't see a jump of a full turn.
    beforeStep_.angle = angle + AngleDelta(angle, pose.angle);
    body_->SetTransform(ToB2(pose.position), Radians(beforeStep_.angle));
    body_->SetAwake(true);
}

void RigidBody::BeforeStep() {
    beforeStep_ = {FromB2(body_->GetPosition()), Degrees(body_->GetAngle())};
    // Wakes the body only on a change, so that a resting one can stay asleep.
    if (body_->GetGravityScale() != gravityScale) {
        body_->SetGravityScale(gravityScale);
        body_->SetAwake(true);
    }
    if (const b2JointEdge* pin = body_->GetJointList(); pin && hinge) {
        // The cast holds because Build makes only revolute joints; another kind would need a check
        // here.
        const float turn = static_cast<b2RevoluteJoint*>(pin->joint)->GetJointAngle();
        // Pulls back towards angle 0, in radians: spring 4 at a turn of 0.5 gives a torque of -2.
        // It doesn't wake a sleeping body.
        body_->ApplyTorque(-hinge->spring * turn, false);
    }
}

void RigidBody::Show(float fraction) {
    // Takes in an outside move first, which the blend would otherwise overwrite.
    FollowObject();
    // From x 2 to x 4, a fraction of 0.25 shows 2.5 and 1 shows the body itself.
    const Pose pose{Lerp(beforeStep_.position, FromB2(body_->GetPosition()), fraction),
                    Lerp(beforeStep_.angle, Degrees(body_->GetAngle()), fraction)};
    if (pose == shown_) return;
    shown_ = pose;
    // The simulation is planar, so the object keeps its own z.
    SetPosition({pose.position, Position().z});
    Owner().SetAngle(pose.angle);
}

}  // namespace talvoro
