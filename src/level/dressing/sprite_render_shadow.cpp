/*
 * Draws the sprite a second time, shifted by kFall and tinted by kShade, one order behind it.
 */
#include "level/dressing/sprite_render_shadow.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/sprite.h"

namespace talvoro {
namespace {

constexpr Vec3 kFall{0.06f, -0.09f, 0};
constexpr Color kShade{0.04f, 0.02f, 0.08f, 0.3f};

}  // namespace

void SpriteRenderShadow::OnEnable() {
    sprite = Get<Sprite>();
    if (sprite) order = sprite->order - 1;
    Renderer::OnEnable();
}

Bounds SpriteRenderShadow::LocalBounds() const {
    if (!sprite) return {};
    const Bounds caster = sprite->LocalBounds();
    // kFall is about 0.108 long and does not turn with the object, so the margin goes on every
    // side.
    const Vec3 margin{Vec2(glm::length(kFall)), 0};
    return {caster.min - margin, caster.max + margin};
}

void SpriteRenderShadow::Draw(Painter& painter) {
    if (!sprite || !sprite->IsRunning()) return;
    painter.SetTransform(glm::translate(Mat4(1), kFall) * painter.GetTransform());
    // The sprite draws with its own color field, so the tint is put there for one call and then
    // taken back.
    const Color own = std::exchange(sprite->color, sprite->color * kShade);
    sprite->Draw(painter);
    sprite->color = own;
}

}  // namespace talvoro
