#pragma once

#include "engine/render/renderer.h"

namespace talvoro {

// The world being left, laid over the whole view through the world switch's material while the
// new one spreads from the cat. Where the ring has passed, the material leaves the picture as it
// is, and beyond it, it hides all; so it is drawn only where it changes something, and opaque
// where it hides, which spares drawing the new world there at all.
class SwitchVeil : public Renderer {
public:
    static void Describe(Schema<SwitchVeil>& schema);
    // Where in the viewport the ring has passed so far that nothing of the old world shows
    // through the material: a polygon, or none. `shape` is the view's width over height, by 1.
    static std::vector<Vec2> Passed(const Material& material, Vec2 shape);

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
};

}  // namespace talvoro
