// The kinds of collider and volume: their fields, and the shape that each traces.

#include <array>

#include "engine/physics/colliders.h"
#include "engine/physics/volumes.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// Leaves out the pose's translation, which Follow puts in the shape's origin instead. Adding it
// here would move the shape twice.
Vec2 Turned(const Mat4& pose, Vec2 point) {
    return Vec2(pose[0]) * point.x + Vec2(pose[1]) * point.y;
}

// Valid until the next call.
std::span<const Vec2> Turned(const Mat4& pose, std::span<const Vec2> points) {
    // Keeps its capacity between calls, so tracing stops allocating once it has grown. All
    // colliders share it, so only one thread may trace at a time.
    static std::vector<Vec2> turned;
    turned.clear();
    for (const Vec2 point : points) turned.push_back(Turned(pose, point));
    return turned;
}

// The corners run round from the lowest one: centre (1, 0) and size (2, 4) give (0, -2), (2, -2),
// (2, 2), (0, 2). Turning comes after, so a mirrored pose reverses the winding.
void TraceBox(const Mat4& pose, Vec2 centre, Vec2 size, Shape& shape) {
    const Vec2 min = centre - size / 2.0f;
    const Vec2 max = centre + size / 2.0f;
    shape.SetOutline(Turned(pose, std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}));
}

// A disc stays round under an uneven scale: it takes the larger factor.
void TraceDisc(const Mat4& pose, Vec2 centre, float radius, Shape& shape) {
    // Radius 0.5 under a scale of 2 by 3 becomes 1.5. The centre still follows each axis by its
    // own factor.
    const float scale = std::max(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])));
    shape.SetDisc(Turned(pose, centre), radius * scale);
}

}  // namespace

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxCollider::size);
    schema.Field("center", &BoxCollider::center);
}

void BoxCollider::Trace(const Mat4& pose, Shape& shape) const {
    TraceBox(pose, center, size, shape);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &CircleCollider::radius);
    schema.Field("center", &CircleCollider::center);
}

void CircleCollider::Trace(const Mat4& pose, Shape& shape) const {
    TraceDisc(pose, center, radius, shape);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("points", &PolygonCollider::points);
}

void PolygonCollider::Trace(const Mat4& pose, Shape& shape) const {
    shape.SetOutline(Turned(pose, points));
}

void EdgeCollider::Describe(Schema<EdgeCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("points", &EdgeCollider::points);
}

void EdgeCollider::Trace(const Mat4& pose, Shape& shape) const {
    shape.SetLine(Turned(pose, points));
}

void BoxVolume::Describe(Schema<BoxVolume>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxVolume::size);
    schema.Field("center", &BoxVolume::center);
}

void BoxVolume::Trace(const Mat4& pose, Shape& shape) const {
    // Only x and y go into the outline; z reaches the collider through LocalDepth.
    TraceBox(pose, Vec2(center), Vec2(size), shape);
}

DepthRange BoxVolume::LocalDepth() const {
    // Centre 1 and size 4 in z give -1 to 3, which Follow then scales and moves by the pose.
    return {center.z - size.z / 2, center.z + size.z / 2};
}

void SphereVolume::Describe(Schema<SphereVolume>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &SphereVolume::radius);
    schema.Field("center", &SphereVolume::center);
}

void SphereVolume::Trace(const Mat4& pose, Shape& shape) const {
    TraceDisc(pose, Vec2(center), radius, shape);
}

DepthRange SphereVolume::LocalDepth() const {
    // With the disc from Trace this makes an upright cylinder, not a ball: the disc has its full
    // radius at every depth in the range.
    return {center.z - radius, center.z + radius};
}

void PolygonVolume::Describe(Schema<PolygonVolume>& schema) {
    schema.Extends<Collider>();
    schema.Field("points", &PolygonVolume::points);
    schema.Field("depth", &PolygonVolume::depth);
}

void PolygonVolume::Trace(const Mat4& pose, Shape& shape) const {
    const Ref<PolygonCollider> flat = Get<PolygonCollider>();
    // Without points of its own the volume borrows the outline of a PolygonCollider on its object.
    // Reshape on that collider doesn't retrace this one, so after writing borrowed points call it
    // on the volume too.
    shape.SetOutline(Turned(pose, points.empty() && flat ? flat->points : points));
}

DepthRange PolygonVolume::LocalDepth() const {
    // Lies evenly about the object's own z: depth 4 gives -2 to 2.
    return {-depth / 2, depth / 2};
}

}  // namespace talvoro
