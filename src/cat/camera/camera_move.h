#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class CameraController;
class CameraLimit;

// Values for the debug menu's free camera; the camera itself reads none of them.
class CameraMove : public Component {
public:
    Ref<CameraController> cameraCtrl;
    float cameraLimitX = 8;
    float originMoveSpeedX = 15;
    Ref<CameraLimit> camLimitOutside;
    int areaIndex = 0;

    static void Describe(Schema<CameraMove>& schema);
    void OnStart() override;
};

}  // namespace talvoro
