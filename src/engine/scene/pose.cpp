// The pose of an Object.

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/component.h"

namespace talvoro {
namespace {

// Rotations are joined in double precision, so that whole angles come back whole.
using Rotation = glm::dmat3;
constexpr double kDegree = std::numbers::pi / 180;

// Turns about z alone can be added and subtracted as plain numbers, which spares the matrices and
// their rounding.
bool IsPlanar(Vec3 angles) {
    return angles.x == 0 && angles.y == 0;
}

Rotation RotationOf(Vec3 angles) {
    const auto turn = [](float degrees) {
        return degrees == 0 ? std::pair(1.0, 0.0)
                            : std::pair(std::cos(degrees * kDegree), std::sin(degrees * kDegree));
    };
    const auto [cz, sz] = turn(angles.z);
    // The constructor takes columns, so the first three numbers are where the x axis ends up.
    const Rotation aboutZ(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    if (IsPlanar(angles)) return aboutZ;
    const auto [cx, sx] = turn(angles.x);
    const auto [cy, sy] = turn(angles.y);
    // The rightmost factor acts first: z, then x, then y. AnglesOf depends on this order.
    return Rotation(cy, 0, -sy, 0, 1, 0, sy, 0, cy) * Rotation(1, 0, 0, 0, cx, sx, 0, -sx, cx) *
           aboutZ;
}

Vec3 AnglesOf(const Rotation& m) {
    const auto degrees = [](double radians) {
        // Rounded to four decimals, so 44.99999997 comes back as 45.
        return WrapAngle(static_cast<float>(std::round(radians / kDegree * 1e4) / 1e4));
    };
    // This element is minus the sine of x. Rounding can push it just past 1, where asin gives no
    // number, hence the clamp.
    const float x = degrees(std::asin(std::clamp(-m[2][1], -1.0, 1.0)));
    // Pitched straight up or down, y and z turn about the same axis.
    if (std::abs(m[2][1]) > 0.9999999) return {x, degrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, degrees(std::atan2(m[2][0], m[2][2])), degrees(std::atan2(m[0][1], m[1][1]))};
}

Vec3 Wrapped(Vec3 angles) {
    return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

// The turn `inner`, made within the turn `outer`.
Vec3 Joined(Vec3 outer, Vec3 inner) {
    if (outer == Vec3{}) return Wrapped(inner);
    // z acts first within the outer turn, so an inner turn about z just adds to it: (20, 30, 40)
    // with an inner 50 about z gives (20, 30, 90).
    if (IsPlanar(inner)) return Wrapped(outer + inner);
    return AnglesOf(RotationOf(outer) * RotationOf(inner));
}

}  // namespace

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec3 Object::Angles() const {
    return Joined(parent_ ? parent_->Angles() : Vec3{}, angles_);
}
Vec3 Object::LocalAngles() const {
    return Wrapped(angles_);
}

void Object::SetAngles(Vec3 degrees) {
    const Vec3 above = parent_ ? parent_->Angles() : Vec3{};
    if (above == Vec3{} || (IsPlanar(above) && IsPlanar(degrees))) {
        // Stored unwrapped: a world angle of 10 under a parent at 350 is kept as -340, which
        // LocalAngles gives as 20.
        SetLocalAngles(degrees - above);
    } else {
        // The transpose of a pure rotation is its inverse, so this takes the parent's turn off.
        SetLocalAngles(AnglesOf(glm::transpose(RotationOf(above)) * RotationOf(degrees)));
    }
}

void Object::SetAngle(float degrees) {
    SetAngles({Vec2(Angles()), degrees});
}
void Object::Rotate(Vec3 degrees) {
    SetLocalAngles(Joined(angles_, degrees));
}

Vec3 Object::WorldScale() const {
    // Multiplied axis by axis, without regard to any rotation in between.
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}
Vec3 Object::Right() const {
    return Vec3(RotationOf(Angles())[0]);
}
Vec3 Object::Up() const {
    return Vec3(RotationOf(Angles())[1]);
}

// Step by step and not by an inverse matrix, which loses precision far from the origin.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    Vec3 point = (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position_;
    // A vector on the left multiplies by the transpose, which undoes the rotation. The order is
    // the reverse of UpdateMatrix: position, then rotation, then scale.
    if (angles_ != Vec3{}) point = Vec3(glm::dvec3(point) * RotationOf(angles_));
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to 0 has no inverse; 0 stands in for it and avoids a division by zero.
        point[axis] = scale_[axis] != 0 ? point[axis] / scale_[axis] : 0;
    }
    return point;
}

void Object::SetLocalPosition(Vec3 position) {
    // The exchange stores the new value and gives back the old, so setting an equal value neither
    // marks anything nor runs OnMoved.
    if (std::exchange(position_, position) != position) MarkMoved();
}

void Object::SetLocalAngles(Vec3 degrees) {
    if (std::exchange(angles_, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

// Whatever is below a moved object is marked too, so a second move has nothing to do.
void Object::MarkMoved() {
    // Until the matrix is read again, further moves stop here, so OnMoved runs once for a series
    // of moves and not for each.
    if (moved_) return;
    moved_ = true;
    for (const auto& component : components_) {
        if (component->running_ && component->Has(Hook::Moved)) component->OnMoved();
    }
    for (Object* child : children_) child->MarkMoved();
}

void Object::UpdateMatrix() const {
    const glm::mat3 axes(RotationOf(angles_));
    matrix_ = Mat4(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0),
                   Vec4(axes[2] * scale_.z, 0), Vec4(position_, 1));
    // Asking for the parent's matrix brings it up to date first, so an unmarked object never has a
    // marked parent. MarkMoved's early return depends on that.
    if (parent_) matrix_ = parent_->Matrix() * matrix_;
    moved_ = false;
}

}  // namespace talvoro
