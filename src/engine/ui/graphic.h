#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Painter;

// Something that a canvas draws.
class Graphic : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Color color;

    static void Describe(Schema<Graphic>& schema);

    // The painter works in the object's space; `tint` is `color` with the groups' alpha.
    virtual void Draw(Painter& painter, Color tint, float pixelsPerUnit) = 0;
};

}  // namespace talvoro
