#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class PlayerControl;

// Slides the cat down ground that is too steep to stand on, and down any slope of ice.
class SlideProcess : public Component {
public:
    bool debug = false;
    float slideSpeed = 4;
    float slideSpeedOnIce = 8.75f;

    // Each holds for one frame.
    Vec2 slideVector{};  // downhill along the ground, or zero
    bool isSliding = false;
    bool isWedged = false;  // on steep ground, but held up: so it can stand and jump

    static void Describe(Schema<SlideProcess>& schema);

    void Init();
    void UpdateByParent();
    float Stride() const { return stride; }  // how far it slid this frame

private:
    void Sliding();
    bool IsSteepUphill() const;
    void Slide(float speed);

    Ref<PlayerControl> role;
    LayerMask insterestLayerOnlyGround;
    float stride = 0;
};

}  // namespace talvoro
