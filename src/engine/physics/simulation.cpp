/*
 * Runs Box2D for the dynamic bodies of one family and records which colliders touched. Step() has
 * the bodies prepare themselves, copies in the solid colliders near them as kinematic obstacles,
 * drops the obstacles that no body asked for, steps the world and then shows the result on the
 * objects. The `needed` mark carries the request from Need() to DropNeedlessObstacles(), which
 * clears it for the next step. The user data of a fixture leads the contact callbacks back to its
 * collider.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/space.h"

namespace talvoro {
namespace {

constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;
constexpr float kNearby = 1;        // how far past its next step a body looks for obstacles
constexpr float kLongestShove = 1;  // an obstacle that moves farther in a step has teleported

Collider& ColliderOf(b2Fixture* fixture) {
    // Holds for fixtures made by AddFixtures(), which stores the collider's address; one added in
    // another way would break the contact callbacks.
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The shape's points in the body's space, less those that Box2D can't tell from their neighbour.
std::vector<b2Vec2> PointsOn(const b2Body& body, const Shape& shape) {
    const auto apart = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) > 2 * b2_linearSlop; };
    const Vec2 shift = shape.origin - FromB2(body.GetPosition());
    std::vector<b2Vec2> points;
    for (const Vec2 point : shape.Points()) {
        const b2Vec2 local = body.GetLocalVector(ToB2(point + shift));
        // Compared with the last point kept, not the last one given, so a run of tiny steps still
        // yields a point once they add up.
        if (points.empty() || apart(points.back(), local)) points.push_back(local);
    }
    while (shape.IsFilled() && points.size() > 1 && !apart(points.back(), points[0])) {
        points.pop_back();
    }
    return points;
}

// Box2D moves only convex polygons of a few corners: the hull of evenly picked ones stands in.
b2PolygonShape Hull(const std::vector<b2Vec2>& points) {
    const size_t count = std::min<size_t>(points.size(), b2_maxPolygonVertices);
    b2Vec2 picked[b2_maxPolygonVertices];
    // Example: of 20 points with a limit of 8 these are 0, 2, 5, 7, 10, 12, 15 and 17. At the
    // limit or below, all are taken.
    for (size_t i = 0; i < count; ++i) picked[i] = points[i * points.size() / count];
    b2PolygonShape hull;
    hull.Set(picked, static_cast<int>(count));
    return hull;
}

}  // namespace

Simulation& Simulation::Of(Family family) {
    static Simulation& flat = *new Simulation(Family::Flat);
    static Simulation& deep = *new Simulation(Family::Deep);
    return family == Family::Flat ? flat : deep;
}

Simulation::Simulation(Family family) : family_(family) {
    const b2BodyDef fixed;
    anchor_ = world_.CreateBody(&fixed);
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
}

void Simulation::AddFixtures(b2Body& body, Collider& collider) {
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = collider.friction;
        fixture.restitution = collider.bounce;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        body.CreateFixture(&fixture);
    };
    const Shape& shape = collider.GetShape();
    const std::vector<b2Vec2> points = PointsOn(body, shape);
    if (shape.Radius() > 0) {
        b2CircleShape circle;
        circle.m_p = points[0];
        circle.m_radius = shape.Radius();
        add(circle);
    } else if (!shape.IsFilled() || points.size() < 3) {
        // An outline that PointsOn() has left with fewer than three points ends up here too, since
        // a loop or hull needs three.
        for (size_t i = 1; i < points.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[i - 1], points[i]);
            add(edge);
        }
    } else if (body.GetType() == b2_dynamicBody) {
        add(Hull(points));
    } else {
        // A chain keeps a concave outline exact, but has no mass and doesn't meet other chains, so
        // a dynamic body gets the hull instead. It collides on the right of its edges, which is
        // the outside because Shape keeps outlines anticlockwise.
        b2ChainShape chain;
        chain.CreateLoop(points.data(), static_cast<int>(points.size()));
        add(chain);
    }
}

void Simulation::Step() {
    contacts_.clear();
    bool anyDynamic = false;
    for (RigidBody* body : bodies_) {
        if (!body->Simulated()) continue;
        body->BeforeStep();
        FindObstaclesNear(*body->body_);
        anyDynamic = true;
    }
    // Comes before the early return, so that the last obstacles go when no dynamic body is left.
    DropNeedlessObstacles();
    if (!anyDynamic) return;

    world_.Step(Clock::kStep, kVelocityPasses, kPositionPasses);
    // A contact that lasts has no new beginning, so it is picked up here. One that began in this
    // step and still touches is listed twice, and readers must put up with that.
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) BeginContact(contact);
    }
    Show(1);
}

void Simulation::Show(float fraction) {
    for (RigidBody* body : bodies_) {
        if (body->body_ && body->IsDynamic()) body->Show(fraction);
    }
}

void Simulation::FindObstaclesNear(b2Body& body) {
    const float reach = kNearby + body.GetLinearVelocity().Length() * Clock::kStep;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2AABB& box = fixture->GetAABB(0);
        const Rect area{FromB2(box.lowerBound) - reach, FromB2(box.upperBound) + reach};
        Space::Of(family_).ForEachNear(area, [&](Collider& collider) {
            const Ref<RigidBody> carrier = collider.Body();
            if (!collider.isTrigger && !(carrier && carrier->IsDynamic())) Need(collider);
        });
    }
}

void Simulation::Need(Collider& collider) {
    // After a change of revision nothing matches: the collider gets a new obstacle, and the old
    // one, left unmarked, is dropped in the same step.
    const auto known = std::ranges::find_if(obstacles_, [&](const Obstacle& obstacle) {
        return obstacle.collider.Get() == &collider && obstacle.revision == collider.Revision();
    });
    if (known == obstacles_.end()) {
        obstacles_.push_back({collider, MakeObstacle(collider), collider.Revision(), true});
        return;
    }
    known->needed = true;

    // One that is moved by hand gets there by a velocity, and so carries what lies on it.
    const b2Vec2 place = ToB2(collider.GetShape().origin);
    // Measured from where the obstacle's body is, so drifts too small to act on add up until they
    // count.
    b2Vec2 way = place - known->body->GetPosition();
    if (way.Length() > kLongestShove) {
        known->body->SetTransform(place, 0);
        known->body->SetAwake(true);
    }
    if (way.Length() > kLongestShove || way.Length() < b2_linearSlop / 10) way.SetZero();
    known->body->SetLinearVelocity((1 / Clock::kStep) * way);
}

b2Body* Simulation::MakeObstacle(Collider& collider) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    // Set before the fixtures are added, because PointsOn() subtracts the body's position.
    definition.position = ToB2(collider.GetShape().origin);
    b2Body* body = world_.CreateBody(&definition);
    AddFixtures(*body, collider);
    return body;
}

void Simulation::DropNeedlessObstacles() {
    std::erase_if(obstacles_, [&](const Obstacle& obstacle) {
        if (!obstacle.needed) world_.DestroyBody(obstacle.body);
        return !obstacle.needed;
    });
    for (Obstacle& obstacle : obstacles_) obstacle.needed = false;
}

// Replaces Box2D's own filter, so the category and mask bits of fixtures have no say.
bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return family_ == Family::Flat || ColliderOf(a).Depth().Overlaps(ColliderOf(b).Depth());
}

// Also catches a bounce that begins and ends within one step.
void Simulation::BeginContact(b2Contact* contact) {
    contacts_.emplace_back(&ColliderOf(contact->GetFixtureA()),
                           &ColliderOf(contact->GetFixtureB()));
}

}  // namespace talvoro
