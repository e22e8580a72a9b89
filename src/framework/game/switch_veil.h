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

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
};

}  // namespace talvoro
