#pragma once

#include <vector>

#include "engine/physics/collider.h"

// The 3D family: triggers, the cat's own box and some rocks. Everything moves in the play plane,
// so a volume is its outline seen from the camera, and a range in z.
namespace talvoro {

class BoxVolume : public Collider {
public:
    Vec3 size{1};
    Vec3 center{};

    BoxVolume() : Collider(Family::Deep) {}
    static void Describe(Schema<BoxVolume>& schema);

private:
    void Trace(const Mat4& pose, Shape& shape) const override;
    DepthRange LocalDepth() const override;
};

class SphereVolume : public Collider {
public:
    float radius = 0.5f;
    Vec3 center{};

    SphereVolume() : Collider(Family::Deep) {}
    static void Describe(Schema<SphereVolume>& schema);

private:
    void Trace(const Mat4& pose, Shape& shape) const override;
    DepthRange LocalDepth() const override;
};

// An outline with thickness, such as ground for 3D rocks. With no points of its own it takes
// those of the PolygonCollider on its object.
class PolygonVolume : public Collider {
public:
    std::vector<Vec2> points;
    float depth = 2;

    PolygonVolume() : Collider(Family::Deep) {}
    static void Describe(Schema<PolygonVolume>& schema);

private:
    void Trace(const Mat4& pose, Shape& shape) const override;
    DepthRange LocalDepth() const override;
};

}  // namespace talvoro
