#pragma once

#include <optional>

#include "engine/physics/collider.h"

class b2Body;

namespace talvoro {

enum class ForceMode {
    Force,    // for the length of the next step
    Impulse,  // at once
};
constexpr std::string_view EnumNames(ForceMode) {
    return "Force, Impulse";
}

// Pins a body to the place where its anchor is when it becomes dynamic.
struct Hinge {
    Vec2 anchor{};  // in the object's own space
    // How far it can turn from the angle it starts at; without limits when both are 0.
    float minAngle = 0;
    float maxAngle = 0;
    float spring = 0;  // torque back to that angle, per radian

    static void Describe(Schema<Hinge>& schema);
};

// Moves its object, with the colliders of its family on it and below it, in the play plane.
class RigidBody : public Component {
public:
    static constexpr int kOrder = kEngineOrder;
    static constexpr float kGravity = 9.81f;

    // A kinematic body goes only where it is put. These three can be written at any time.
    bool isKinematic = false;
    bool frozen = false;  // held on every axis
    float gravityScale = 1;

    float mass = 1;
    float drag = 0;
    float spinDrag = 0.05f;
    bool fixedRotation = false;
    std::optional<Hinge> hinge;

    static void Describe(Schema<RigidBody>& schema);

    Family GetFamily() const { return family_; }
    bool IsDynamic() const { return IsRunning() && !isKinematic && !frozen; }

    // Exactly zero once it has come to rest, and while it isn't dynamic.
    Vec2 Velocity() const;
    // These do nothing unless it is dynamic. The point is in the world.
    void SetVelocity(Vec2 velocity);
    void Push(Vec2 amount, ForceMode mode);
    void PushAt(Vec2 amount, Vec2 point, ForceMode mode);

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit RigidBody(Family family) : family_(family) {}

private:
    friend class Collider;
    friend class Simulation;

    struct Pose {
        Vec2 position{};
        float angle = 0;

        bool operator==(const Pose&) const = default;
    };

    b2Body* Simulated();  // made or dropped as IsDynamic() asks
    void Build();
    void FitColliders();
    void Drop();
    Pose ObjectPose() const;
    void FollowObject();
    void BeforeStep();
    void Show(float fraction);

    Family family_;
    b2Body* body_ = nullptr;
    bool collidersChanged_ = false;
    Pose beforeStep_;
    Pose shown_;  // where it last put its object; anywhere else, someone moved it by hand
};

class Body2D : public RigidBody {
public:
    Body2D() : RigidBody(Family::Flat) {}
};

class Body3D : public RigidBody {
public:
    Body3D() : RigidBody(Family::Deep) {}
};

}  // namespace talvoro
