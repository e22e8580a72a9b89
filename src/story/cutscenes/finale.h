#pragma once

#include "engine/scene/component.h"
#include "story/cutscenes/stagecraft.h"

namespace talvoro {

class Bloom;
class Camera;
class FlyControl;
class Particles;
class PlayerControl;
class Renderer;

// The finale, with which the Keeper's room opens: the cat leaps at the furnace, rides up the
// chimney with the freed spirits, and is set down outside, where it gets control back.
class BossRoomCutScene4 : public Component {
public:
    // In the room.
    Ref<Object> spiritsParent;
    Ref<Object> shield;
    Ref<Renderer> shieldPic;
    Ref<Renderer> shieldSphere;
    Ref<Renderer> shieldSphere2;
    Ref<Object> lava;
    Ref<FlyControl> flyCon;
    Ref<Object> flyMask;
    Ref<Particles> particleEffects;
    Ref<Animator> BossBro;
    Ref<Object> cameraShowPoint;  // else the object named CameraPoint
    Ref<BlackFadeInOut> black;

    // Outside.
    Ref<Object> outRoomCatPoint;
    Ref<Object> outRoomCameraPoint;
    Ref<Object> spiritsParent2;
    Ref<Object> floating;
    Ref<Object> floatingEffect;
    float duration = 2;  // of its fading away

    static void Describe(Schema<BossRoomCutScene4>& schema);

    void airFlowFadeIn(Ref<Object> airflow, float value) const;
    void steamFadeIn(Ref<Object> steam) const;
    void distortFadeIn(Ref<Object> distortion) const;

    void OnStart() override;
    void OnTick() override;

private:
    Sequence MagmaComing();
    Sequence ShowBloomUp();
    Sequence ShieldShake();
    Sequence OutOfRoom();
    void Drift(Ref<Object> object, Vec3 offset, float seconds);

    Spirits spirits;
    Spirits spirits2;
    Ref<CameraController> cameraScript;
    Ref<Camera> cameraBody;
    Ref<Object> _camera;
    Ref<PlayerControl> cat;
    Ref<Bloom> bloom;

    // The bloom at the height of the flare.
    float finThreshold = 0;
    float finIntensity = 2.5f;
    float finBlurSize = 1.65f;
    int finBlurIterations = 4;

    bool startFloatingDisppear = false;
    float t = 0;  // what is left of `duration`
};

}  // namespace talvoro
