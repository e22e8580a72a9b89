#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class CameraController;

// Opens a level on a close view of the resting cat. At any key the camera pulls back, the cat gets
// up, and the player has both.
class LogoShowUp : public Component {
public:
    float CameraSpeed = 0.4f;
    bool isTouch = false;
    bool isActive = true;
    bool isUp = false;

    static void Describe(Schema<LogoShowUp>& schema);

    void PullBack();  // as a key does; only the first call counts

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnLateTick() override;

private:
    void SetDepth(float z);
    void HandOver();

    Ref<CameraController> _cameraController;
    Ref<Object> _camera;
    float _z = 0;
};

}  // namespace talvoro
