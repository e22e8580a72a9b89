#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class Camera;

// Narrows a camera's view on a very wide screen.
class CameraFOVSwitcher : public Component {
public:
    Ref<Camera> camMain;
    bool judgeSelfCam = false;  // go by its own aspect, not the main camera's

    static void Describe(Schema<CameraFOVSwitcher>& schema);
    void OnCreate() override;
};

// Shows the one of four variants that was drawn for the screen's shape.
class TerrainSwitcher : public Component {
public:
    Ref<Object> terrain_16_9;
    Ref<Object> terrain_18_9;
    Ref<Object> terrain_4_3;
    Ref<Object> terrain_4_3_3;

    static void Describe(Schema<TerrainSwitcher>& schema);
    void OnCreate() override;
};

// The aspect of the main camera, or of the screen when there is none.
float MainAspect();

}  // namespace talvoro
