#pragma once

// Private to the physics.

#include <box2d/box2d.h>

#include "engine/physics/rigid_body.h"

namespace talvoro {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// The dynamic bodies of one family. Other solid colliders are copied into Box2D only while such a
// body is near them, so the rest of a level costs it nothing.
class Simulation final : private b2ContactFilter, private b2ContactListener {
public:
    static Simulation& Of(Family family);

    void Add(RigidBody& body) { bodies_.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies_, &body); }

    void Step();
    void Show(float fraction);
    // The solid colliders that touched during the last step.
    std::span<const std::pair<Collider*, Collider*>> Contacts() const { return contacts_; }

    b2World& World() { return world_; }
    b2Body& Anchor() { return *anchor_; }  // what hinges are pinned to

    // Gives `body` the collider's shape, where that is now.
    static void AddFixtures(b2Body& body, Collider& collider);

private:
    struct Obstacle {
        Ref<Collider> collider;
        b2Body* body;
        int revision;
        bool needed;
    };

    explicit Simulation(Family family);

    void FindObstaclesNear(b2Body& body);
    void Need(Collider& collider);
    b2Body* MakeObstacle(Collider& collider);
    void DropNeedlessObstacles();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

    Family family_;
    b2World world_{{0, -RigidBody::kGravity}};
    b2Body* anchor_;
    std::vector<RigidBody*> bodies_;  // the running ones
    std::vector<Obstacle> obstacles_;
    std::vector<std::pair<Collider*, Collider*>> contacts_;
};

}  // namespace talvoro
