#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace talvoro {

class BlackFadeInOut;
class CameraController;
class PlayerControl;
class SpiritNormal;

// The last trigger of the game: the cat walks home by itself, and the scene gives way to "Ending".
class CutScene_Final : public Component {
public:
    Ref<BlackFadeInOut> black;
    Ref<Object> playerShowPoint;  // the spirits set off when the cat passes it
    Ref<Object> cameraShowPoint;
    Ref<Object> spiritsParent;
    Event onShow;  // as the player loses control
    bool catStartWalk = false;

    static void Describe(Schema<CutScene_Final>& schema);

    void StartFinalShow();  // only the first call counts
    void ChangingCameraRotation(float value);
    void ChangingCatSpeed(float t);

    void OnStart() override;
    void OnBodyEnter(Collider& other) override;
    void OnTick() override;

private:
    Sequence ShowFinal();
    void WalkHome();
    void FadeAway();

    Ref<CameraController> cameraCon;
    Ref<Object> _camera;
    Ref<PlayerControl> cat;
    std::vector<Ref<SpiritNormal>> spirits;
    bool started = false;
};

}  // namespace talvoro
