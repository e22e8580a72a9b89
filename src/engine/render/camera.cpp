/*
 * Keeps the list of running cameras and turns each one's pose and settings into a Frustum, from
 * which culling, projection and the viewport conversions all follow. A Frustum is computed afresh
 * on each call, so nothing needs updating when the object moves. Cameras join the list in OnEnable
 * and leave it in OnDisable.
 */
#include "engine/render/camera.h"

#include <glm/matrix.hpp>

#include "engine/device/display.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// Never destroyed, so a camera disabled while the program exits still finds the list.
std::vector<Camera*>& RunningCameras() {
    static auto* const cameras = new std::vector<Camera*>;
    return *cameras;
}

Vec2 UpFrom(Vec2 right) {
    return {-right.y, right.x};
}

}  // namespace

// Measures the view at the box's far face, where it is widest. Only the view's own axes are
// tested, so a box just off a corner of a rolled view may pass. With a centre 7 along an axis and
// a half size of 2, a view of 6 is met, as 7 - 2 <= 6.
bool Frustum::Meets(const Bounds& box) const {
    if (box.max.z < eye.z + near || box.min.z > eye.z + far) return false;
    const Vec2 centre = box.Centre() - eye;
    const Vec2 half = box.Size() * 0.5f;
    const Vec2 view = HalfSizeAt(box.max.z);
    const auto within = [&](Vec2 axis, float limit) {
        return std::abs(glm::dot(centre, axis)) - glm::dot(half, glm::abs(axis)) <= limit;
    };
    return within(right, view.x) && within(UpFrom(right), view.y);
}

Rect Frustum::ReachTo(float z) const {
    const Vec2 view = HalfSizeAt(std::clamp(z, eye.z, eye.z + far));
    // The upright box around a rolled view: at a quarter turn, width and height change places.
    const Vec2 half = glm::abs(right) * view.x + glm::abs(UpFrom(right)) * view.y;
    return {Vec2(eye) - half, Vec2(eye) + half};
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("near", &Camera::near);
    schema.Field("far", &Camera::far);
    schema.Field("background", &Camera::background);
    schema.Field("clears", &Camera::clears);
    schema.Field("priority", &Camera::priority);
    schema.Field("layers", &Camera::layers);
}

// Among equals the camera enabled first wins, and enabling one again puts it last. A tagged camera
// counts even if it draws to a target.
Ref<Camera> Camera::Main() {
    for (Camera* camera : Running()) {
        if (camera->HasTag("MainCamera")) return camera;
    }
    for (Camera* camera : Running()) {
        if (!camera->target) return camera;
    }
    return {};
}

// The span looks into the list itself, so it is good only until a camera is enabled or disabled.
std::span<Camera* const> Camera::Running() {
    return RunningCameras();
}

void Camera::OnEnable() {
    RunningCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunningCameras(), this);
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Display::Resolution().ToVec2();
}

Frustum Camera::GetFrustum() const {
    // A camera with a target frames the same view as the screen, which its picture is laid over.
    const Vec2 shape{aspect > 0 ? aspect : Display::Resolution().Aspect(), 1};
    const Vec2 right = Normalized(Vec2(Owner().Matrix()[0]));
    // At z = -10 a tilt of 45 degrees moves the eye by -10 * 1 in y.
    const float tilt = std::tan(Radians(Owner().UnwrappedAngles().x));
    return {Position() + Vec3(0, Position().z * tilt, 0),
            right == Vec2{} ? Vec2(1, 0) : right,
            orthographic ? shape * orthographicSize : Vec2{},
            orthographic ? Vec2{} : shape * std::tan(Radians(fieldOfView) / 2),
            near,
            far};
}

Mat4 Camera::Projection() const {
    const Frustum frustum = GetFrustum();
    const Vec2 scale = orthographic ? frustum.halfSize : frustum.spread;
    const Vec2 x = frustum.right / scale.x;
    const Vec2 y = UpFrom(frustum.right) / scale.y;
    const Vec4 distance{0, 0, 1, -frustum.eye.z};
    const Vec4 one{0, 0, 0, 1};
    // Maps near to -1 and far to 1. In perspective this holds after the division by w, which is
    // the distance from the eye.
    const Vec4 depth = orthographic
                           ? (2.f * distance - (far + near) * one) / (far - near)
                           : ((far + near) * distance - 2 * far * near * one) / (far - near);
    // Written as rows, but glm takes columns, hence the transpose.
    return glm::transpose(Mat4(Vec4(x, 0, -glm::dot(x, Vec2(frustum.eye))),
                               Vec4(y, 0, -glm::dot(y, Vec2(frustum.eye))), depth,
                               orthographic ? one : distance));
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
    const Frustum frustum = GetFrustum();
    const Vec2 offset = point - frustum.eye;
    const Vec2 turned{glm::dot(offset, frustum.right), glm::dot(offset, UpFrom(frustum.right))};
    // The lower limit avoids a division by zero at the eye of a perspective view, and a flipped
    // sign behind it.
    return turned / glm::max(frustum.HalfSizeAt(point.z), 1e-4f) * 0.5f + 0.5f;
}

// Undoes WorldToViewport for a known depth: 0.75 becomes 0.5 of the half size. At the eye's own
// depth a perspective view has no size, so every point lands on the eye.
Vec3 Camera::ViewportToWorld(Vec2 point, float z) const {
    const Frustum frustum = GetFrustum();
    const Vec2 turned = (point * 2.f - 1.f) * frustum.HalfSizeAt(z);
    return {Vec2(frustum.eye) + frustum.right * turned.x + UpFrom(frustum.right) * turned.y, z};
}

}  // namespace talvoro
