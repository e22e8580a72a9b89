/*
 * Walks the objects depth first and draws each one's graphics before its children, so children lie
 * on top of their parent and later siblings on top of earlier ones. Alpha and clip are handed down
 * as arguments, which leaves siblings independent of each other. The painter's own transform and
 * clip are state, set along the way.
 */
#include "engine/ui/ui_tree.h"

#include "engine/render/painter.h"
#include "engine/ui/area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace talvoro {
namespace {

struct TreePainter {
    Painter& painter;
    Mat4 fromWorld;
    Color tint;
    float pixelsPerUnit;

    void Draw(const Object& object, float alpha, std::optional<Rect> clip) const {
        alpha = AlphaOf(object, alpha);
        // The walk goes on below an object with no alpha, because an independent group further
        // down can still be visible.
        if (alpha > 0) DrawGraphics(object, alpha);

        const Ref<Area> area = object.Get<Area>();
        const bool clips = area && area->clips;
        const std::optional<Rect> inner = clips ? Narrowed(clip, *area) : clip;
        // Set after the object's own graphics, so the area clips only what is below it. The outer
        // clip must be put back afterwards for the siblings that follow.
        if (clips) painter.SetClip(inner);
        for (const Object* child : object.ChildList()) {
            if (child->IsActive() && !child->Get<Canvas>()) Draw(*child, alpha, inner);
        }
        if (clips) painter.SetClip(clip);
    }

    static float AlphaOf(const Object& object, float inherited) {
        float alpha = inherited;
        if (const Ref<AlphaGroup> group = object.Get<AlphaGroup>()) {
            // With 0.5 inherited, a group at 0.8 gives 0.4, or 0.8 when independent. A disabled
            // widget on the same object then multiplies that by its disabledAlpha.
            alpha = (group->independent ? 1 : inherited) * Clamp01(group->alpha);
        }
        const Ref<Widget> widget = object.Get<Widget>();
        return widget && !widget->interactable ? alpha * widget->disabledAlpha : alpha;
    }

    void DrawGraphics(const Object& object, float alpha) const {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsRunning() || graphic->color.a <= 0) continue;
            const Mat4 transform = fromWorld * object.Matrix();
            const Color color = graphic->color.WithAlpha(Clamp01(graphic->color.a) * alpha);
            painter.SetTransform(transform);
            // The length of the transformed y axis is the object's scale in the painter's space,
            // so a graphic at twice the scale is told of twice the pixels per unit.
            graphic->Draw(painter, color * tint, pixelsPerUnit * glm::length(Vec2(transform[1])));
        }
    }

    Rect Narrowed(std::optional<Rect> clip, const Area& area) const {
        const Mat4 transform = fromWorld * area.Owner().Matrix();
        const Vec2 a = transform * Vec4(area.LocalRect().min, 0, 1);
        const Vec2 b = transform * Vec4(area.LocalRect().max, 0, 1);
        // A negative scale swaps the corners, so they are sorted again.
        const Rect own{glm::min(a, b), glm::max(a, b)};
        if (!clip) return own;
        const Vec2 min = glm::max(own.min, clip->min);
        // The upper corner is held at or above the lower one, so areas that don't meet give an
        // empty clip: 0 to 10 within 20 to 30 becomes 20 to 20.
        return {min, glm::max(min, glm::min(own.max, clip->max))};
    }
};

}  // namespace

void DrawUiTree(Painter& painter, const Object& root, const Mat4& fromWorld, Color tint,
                float pixelsPerUnit) {
    TreePainter{painter, fromWorld, tint, pixelsPerUnit}.Draw(root, 1, std::nullopt);
}

}  // namespace talvoro
