#pragma once

#include "engine/ui/ui_image.h"

namespace talvoro {

class Camera;

// Shows what a camera sees: the frame of a comic, a photograph. It switches that camera on and off.
class CameraImage : public UiImage {
public:
    Ref<Camera> camera;
    bool live = true;  // off: the picture stands still, and the camera costs nothing

    static void Describe(Schema<CameraImage>& schema);

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldChanged() override;
    void Draw(Painter& painter, Color tint, float pixelsPerUnit) override;
};

}  // namespace talvoro
