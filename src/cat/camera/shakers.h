#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class CameraController;
class Particles;
class Renderer;

// Shakes the camera when a rock hits it on screen.
class CameraShake : public Component {
public:
    std::vector<Ref<Particles>> Effect;
    bool hasShowed = false;  // it is on screen

    static void Describe(Schema<CameraShake>& schema);

    void OnCreate() override;
    void OnBodyEnter(Collider& body) override;
    void OnContactBegin(const Contact& contact) override;

private:
    Ref<CameraController> _camera;
};

// Tells a shaker whether the renderer of this object's parent is on screen.
class InViewTrigger : public Component {
public:
    Ref<CameraShake> cameraShake;

    static void Describe(Schema<InViewTrigger>& schema);

    void OnStart() override;
    void OnTick() override;

private:
    Ref<Renderer> _renderer;
};

// Shows a tremor's effects while the cat is in its volume, and lets the shake run out after.
class ShakeCameraInCollider : public Component, public GameManagerRoleListener {
public:
    Ref<Object> shakeEffect;
    Ref<Object> shakeEffect_in;

    static void Describe(Schema<ShakeCameraInCollider>& schema);

    void OnStart() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;
    void PlayerRespawn() override { Calm(); }

private:
    void Show(bool shown) const;
    void Calm() const;
};

}  // namespace talvoro
