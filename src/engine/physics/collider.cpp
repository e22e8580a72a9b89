/*
 * Keeps a collider's traced shape, depth range and body in step with its object. Moves and field
 * changes only mark it stale in its family's space, and Follow does the catching up: it retraces
 * the points after a turn or change of scale, and otherwise just shifts the origin.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/space.h"
#include "engine/physics/touches.h"
#include "engine/scene/schema.h"

namespace talvoro {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("friction", &Collider::friction);
    schema.Field("bounce", &Collider::bounce);
}

Bounds Collider::WorldBounds() {
    if (IsRunning()) {
        Space::Of(family_).MarkStale(*this);
        Space::Of(family_).Refresh();
    } else {
        Follow();
    }
    const Rect rect = shape_.WorldBounds();
    return {{rect.min, depth_.front}, {rect.max, depth_.back}};
}

void Collider::Reshape() {
    // While it isn't running nothing is marked stale, but this flag stays down until the next
    // Follow retraces.
    traced_ = false;
    OnMoved();
    if (body_) body_->collidersChanged_ = true;
}

void Collider::OnEnable() {
    FindBody();
    Space::Of(family_).Add(*this);
}

void Collider::OnDisable() {
    Space::Of(family_).Remove(*this);
    if (body_) body_->collidersChanged_ = true;
    Touches::Get().Break(*this);
}

void Collider::OnMoved() {
    if (IsRunning()) Space::Of(family_).MarkStale(*this);
}

void Collider::FindBody() {
    if (family_ == Family::Flat) {
        body_ = Owner().GetInParents<Body2D>();
    } else {
        body_ = Owner().GetInParents<Body3D>();
    }
    if (body_) body_->collidersChanged_ = true;
}

bool Collider::Follow() {
    const Mat4& pose = Owner().Matrix();
    // The translation is left out, so a plain move costs no retrace and leaves the revision alone.
    const Vec4 axes{Vec2(pose[0]), Vec2(pose[1])};
    const bool retrace = !traced_ || axes != tracedAxes_;
    if (retrace) {
        Trace(pose, shape_);
        tracedAxes_ = axes;
        traced_ = true;
        ++revision_;
    }

    const DepthRange local = LocalDepth();
    const float a = pose[3].z + pose[2].z * local.front;
    const float b = pose[3].z + pose[2].z * local.back;
    // A negative z scale swaps the ends: -1 to 1 at z 5, scaled by -2, gives 7 and 3, kept as 3 to
    // 7.
    const DepthRange depth{std::min(a, b), std::max(a, b)};
    const bool moved = shape_.origin != Vec2(pose[3]) || depth.front != depth_.front;
    shape_.origin = Vec2(pose[3]);
    depth_ = depth;
    return retrace || moved;
}

}  // namespace talvoro
