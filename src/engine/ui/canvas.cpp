/*
 * Maps between the spaces of objects and the pixels of the screen, and keeps the list of running
 * canvases that drawing and hit tests go through. A canvas joins the list on enable and leaves it
 * on disable. A point passes through its object's matrix, the inverse of its canvas's, then a
 * scale and a shift to the middle of the screen.
 */
#include "engine/ui/canvas.h"

#include <glm/matrix.hpp>

#include "engine/device/display.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_tree.h"

namespace talvoro {
namespace {

std::vector<Ref<Canvas>> runningCanvases;

std::optional<Mat4> LocalToPixels(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    return canvas->WorldToPixels() * object.Matrix();
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("order", &Canvas::order);
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio, so that the safe size fits both ways: 1920 x 1200 gives 2 and 2.22, hence
    // 2.
    const Vec2 ratio = Display::Resolution().ToVec2() / kSafeSize;
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::ScreenRect() {
    // At 1920 x 1200 half is 480 x 300, so the width is exactly the safe 960 and the height grows
    // to 600.
    const Vec2 half = Display::Resolution().ToVec2() / (2 * PixelsPerUnit());
    return {-half, half};
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all = runningCanvases;
    // Stable, so among canvases of equal order the one enabled last is on top.
    std::ranges::stable_sort(all, {}, [](Ref<Canvas> canvas) { return canvas->order; });
    return all;
}

Mat4 Canvas::WorldToPixels() const {
    Mat4 toPixels{PixelsPerUnit()};
    toPixels[2][2] = 0;  // depth means nothing on a canvas
    toPixels[3] = {Display::Resolution().ToVec2() * 0.5f, 0, 1};
    return toPixels * glm::inverse(Owner().Matrix());
}

void Canvas::OnEnable() {
    runningCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(runningCanvases, Ref<Canvas>(this));
}

std::optional<Vec2> ToPixels(const Object& object, Vec2 localPoint) {
    const std::optional<Mat4> toPixels = LocalToPixels(object);
    if (!toPixels) return std::nullopt;
    return Vec2(*toPixels * Vec4(localPoint, 0, 1));
}

std::optional<Vec2> FromPixels(const Object& object, Vec2 pixels) {
    const std::optional<Mat4> toPixels = LocalToPixels(object);
    if (!toPixels) return std::nullopt;
    const glm::mat2 axes(*toPixels);
    // An object scaled to nothing has no inverse, so no point can be given.
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (pixels - Vec2((*toPixels)[3]));
}

void DrawCanvases(Painter& painter) {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        DrawUiTree(painter, canvas->Owner(), canvas->WorldToPixels());
    }
}

}  // namespace talvoro
