#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class Renderer;

// On the camera's object.
class ParallaxOption : public Component {
public:
    bool moveParallax = false;  // turning it on makes the layers measure from where the camera is
    Vec3 storedPosition{};

    static void Describe(Schema<ParallaxOption>& schema);

    void SavePosition() { storedPosition = Position(); }
    void RestorePosition() { SetPosition(storedPosition); }
};

// Moves by a share of the camera's movement while its world is shown and the sky follows. It
// catches up on what it missed when it runs again. In a scene with no level camera it lies still.
class ParallaxLayer : public Component {
public:
    static constexpr int kOrder = 200;  // after the camera

    float speedX = 0;
    float speedY = 0;
    bool moveInOppositeDirection = false;
    bool InOutside = true;

    static void Describe(Schema<ParallaxLayer>& schema);
    void OnStart() override;
    void OnLateTick() override;

private:
    Ref<Object> gameCamera;
    Ref<ParallaxOption> options;
    Vec3 previousCameraPosition{};
    bool previousMoveParallax = false;
};

// Lets the layer on its object run only while some of it is on screen.
class ParallaxLayer_SmallZone : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

private:
    Ref<ParallaxLayer> _parallaxLayerScript;
    std::vector<Ref<Renderer>> _renderers;
    bool _hasShowed = false;
};

// Right of its trigger volume the layers stop following and the star sky is gone.
class StopBGFollowAndStar : public Component {
public:
    Ref<Object> bg;

    static void Describe(Schema<StopBGFollowAndStar>& schema);
    void OnStart() override;
    void OnBodyLeave(Collider& other) override;

private:
    void SetFollowing(bool following);
};

// Shows a backdrop of particles only while the cat is left of this object.
class StopBgParticlesFollow : public Component {
public:
    Ref<Object> moveParticle;

    static void Describe(Schema<StopBgParticlesFollow>& schema);
    void OnTick() override;
};

}  // namespace talvoro
