#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Keeps a flat figure turned to the camera while its parent turns about the upright axis, and
// shows that turn by sliding the face to the side that the parent looks to.
class PaperFigure : public Component {
public:
    Ref<Object> face;
    float reach = 0.1f;  // how far the face slides, in its parent's units

    static void Describe(Schema<PaperFigure>& schema);
    void OnLateTick() override;
};

}  // namespace talvoro
