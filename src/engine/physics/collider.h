#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace talvoro {

class RigidBody;

// The two families never meet. Flat is the 2D one: terrain, and all that casts can hit. Deep is
// the 3D one: planar shapes with a range in z.
enum class Family { Flat, Deep };
inline constexpr Family kFamilies[] = {Family::Flat, Family::Deep};

struct DepthRange {
    float front = 0;
    float back = 0;

    bool Overlaps(const DepthRange& other) const {
        return front <= other.back && other.front <= back;
    }
};

// What every collider and volume has. See docs/physics.md for who meets whom.
class Collider : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    bool isTrigger = false;
    float friction = 0.5f;
    float bounce = 0;

    static void Describe(Schema<Collider>& schema);

    Family GetFamily() const { return family_; }
    // The rigid body of its family that carries it, on its object or above.
    Ref<RigidBody> Body() const { return body_; }
    // Where it is now, also while it is off.
    Bounds WorldBounds();
    // Call after writing one of its fields from code.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnFieldChanged() override { Reshape(); }

    // For the rest of the physics: as of the last refresh of its space.
    const Shape& GetShape() const { return shape_; }
    const DepthRange& Depth() const { return depth_; }
    int Revision() const {
        return revision_;
    }  // changes with the shape, but not when it only moves

protected:
    explicit Collider(Family family) : family_(family) {}

    // Gives `shape` its points, turned and scaled by `pose` but not moved by it.
    virtual void Trace(const Mat4& pose, Shape& shape) const = 0;
    virtual DepthRange LocalDepth() const { return {}; }

private:
    friend class RigidBody;
    friend class Space;

    void FindBody();
    bool Follow();  // catches up with its object; true if that changed anything

    Family family_;
    Ref<RigidBody> body_;
    Shape shape_;
    DepthRange depth_;
    Vec4 tracedAxes_{};
    bool traced_ = false;
    int revision_ = 0;

    // Kept by its space.
    int proxy_ = -1;
    bool stale_ = false;
    bool stirred_ = false;
    bool settled_ = false;
    bool roams_ = false;
};

// Two solid colliders touch, of which one or both belong to a dynamic body.
struct Contact {
    Collider& other;
};

}  // namespace talvoro
