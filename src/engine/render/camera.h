#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace talvoro {

// What a camera sees at one moment.
struct Frustum {
    Vec3 eye{};
    Vec2 right{1, 0};  // along the view's x, after its roll
    Vec2 halfSize{};   // of the view at the eye,
    Vec2 spread{};     // and how much that grows with each unit of distance
    float near = 0;
    float far = 0;

    Vec2 HalfSizeAt(float z) const { return halfSize + spread * (z - eye.z); }
    bool Meets(const Bounds& box) const;
    // A rectangle around all that it sees up to a depth.
    Rect ReachTo(float z) const;
};

// Looks along +z from its object, and can roll about that axis. Paper has no sides to show, so a
// tilt only slides the view to where it would meet the play plane.
class Camera : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    bool orthographic = false;
    float fieldOfView = 20.2f;   // from top to bottom
    float orthographicSize = 5;  // half the view's height
    float aspect = 0;            // width over height; 0 is the screen's
    float near = 0.3f;
    float far = 2000;
    Color background{0, 0, 0, 1};
    bool clears = true;  // false draws over what an earlier camera left
    int priority = 0;    // higher is drawn later; those with a target come before all others
    LayerMask layers = LayerMask::All();
    std::shared_ptr<RenderTexture> target;  // none: the screen
    // A convex polygon in the viewport that something drawn later paints over, so that what lies
    // wholly within it needn't be drawn. Set anew each frame by whoever paints over it.
    std::vector<Vec2> hiddenLater;

    static void Describe(Schema<Camera>& schema);

    // The first running camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();
    static std::span<Camera* const> Running();

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Frustum GetFrustum() const;
    bool Sees(const Bounds& box) const { return GetFrustum().Meets(box); }
    Mat4 Projection() const;  // from the world to -1..1

    // The viewport runs from 0 to 1 and the screen in pixels, both from the bottom left.
    Vec2 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec2 point, float z) const;
    Vec2 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * PixelSize(); }
    Vec3 ScreenToWorld(Vec2 point, float z) const {
        return ViewportToWorld(point / PixelSize(), z);
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace talvoro
