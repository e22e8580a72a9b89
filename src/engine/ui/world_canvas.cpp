/*
 * Draws a UI tree into the world through the main camera, or nothing when there is none.
 */
#include "engine/ui/world_canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_tree.h"

namespace talvoro {

void WorldCanvas::Describe(Schema<WorldCanvas>& schema) {
    schema.Extends<Renderer>();
    schema.Field("extent", &WorldCanvas::extent);
}

Bounds WorldCanvas::LocalBounds() const {
    return {{-extent * 0.5f, 0}, {extent * 0.5f, 0}};
}

void WorldCanvas::Draw(Painter& painter) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Projects two points one world unit apart in height: at screen heights 540 and 440 a unit
    // covers 100 pixels.
    const float pixelsPerUnit = std::abs(camera->WorldToScreen(Position() + Vec3{0, 1, 0}).y -
                                         camera->WorldToScreen(Position()).y);
    DrawUiTree(painter, Owner(), Mat4{1}, color, pixelsPerUnit);
}

}  // namespace talvoro
