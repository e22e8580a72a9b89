#pragma once

#include "engine/render/renderer.h"

namespace talvoro {

// Shows the UI of its object and of all below it in the world, as one renderer. A canvas unit is
// a unit of the object's space, so scale the object down. It doesn't clip or catch pointers.
class WorldCanvas : public Renderer {
public:
    Vec2 extent{960, 540};  // around all that it draws

    static void Describe(Schema<WorldCanvas>& schema);

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
};

}  // namespace talvoro
