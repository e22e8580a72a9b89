#pragma once

#include "engine/render/renderer.h"

namespace talvoro {

class Sprite;

// Has its object's sprite cast a shadow on whatever is drawn behind it, as one sheet of paper does
// on another. The shadow falls the same way however the object turns.
class SpriteRenderShadow : public Renderer {
public:
    static constexpr int kOrder = Renderer::kOrder + 1;  // after the sprite

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    void OnEnable() override;

private:
    Ref<Sprite> sprite;
};

}  // namespace talvoro
