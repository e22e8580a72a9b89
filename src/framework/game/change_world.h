#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

class Camera;
class SoundSource;

// Moves the cat and the camera between the outside world and the inside one below it, and dissolves
// the old view away. It sits on the hub's object.
class ChangeWorld : public Component {
public:
    bool canChange = false;
    Ref<Object> otherWorldTex;     // the camera that keeps the old world in view
    Ref<Object> otherWorldEffect;  // what shows that view over the new world
    float _changeDistance = 500;
    float waitTime = 1;  // the cooldown
    bool duringCD = false;
    Ref<Object> circleEffect;
    Ref<Object> effect;     // particles that burst at the cat
    Ref<Object> disappear;  // an animator, played above the cat
    float zoomSpeed = 1;
    MaterialRef dissolve;
    float destructionSpeed = 1;
    float dMount = 0.15f;
    float initDmount = 0;
    float endDmount = 3.2f;
    bool inSwitch = false;

    static void Describe(Schema<ChangeWorld>& schema);

    void SwitchWorld();  // now, and with no cooldown
    void PlayInsideNature();
    void PlayOutsideNature();
    float GetChangeDistance() const { return _changeDistance; }
    void SetCameraAndMask(bool value);

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

private:
    bool CooledDown();
    void changeEffect();
    void PlayEffects();
    void PlaceOtherCamera();
    void AimDissolve();
    Ref<Camera> OtherCamera() const;
    Vec3 ToOtherWorld() const;

    Ref<Object> _Maincamera;
    Ref<Object> trailNode;
    bool _startCount = false;
    float _time = 0;
    Ref<SoundSource> outsideWorldSound;
    Ref<SoundSource> insideWorldSound;
};

}  // namespace talvoro
