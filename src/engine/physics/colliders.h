#pragma once

#include <vector>

#include "engine/physics/collider.h"

// The 2D family: what casts hit. Sizes and points are in the object's own space.
namespace talvoro {

class BoxCollider : public Collider {
public:
    Vec2 size{1};
    Vec2 center{};

    BoxCollider() : Collider(Family::Flat) {}
    static void Describe(Schema<BoxCollider>& schema);

private:
    void Trace(const Mat4& pose, Shape& shape) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    Vec2 center{};

    CircleCollider() : Collider(Family::Flat) {}
    static void Describe(Schema<CircleCollider>& schema);

private:
    void Trace(const Mat4& pose, Shape& shape) const override;
};

// A filled outline of either winding. It may be concave but must not cross itself.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    PolygonCollider() : Collider(Family::Flat) {}
    static void Describe(Schema<PolygonCollider>& schema);

private:
    void Trace(const Mat4& pose, Shape& shape) const override;
};

// An open line, solid from both sides.
class EdgeCollider : public Collider {
public:
    std::vector<Vec2> points;

    EdgeCollider() : Collider(Family::Flat) {}
    static void Describe(Schema<EdgeCollider>& schema);

private:
    void Trace(const Mat4& pose, Shape& shape) const override;
};

}  // namespace talvoro
