#pragma once

#include "engine/render/material.h"
#include "framework/game/managed_behaviour.h"

namespace talvoro {

class Particles;
class PlayerControl;
class Renderer;

// A swing that a touch sets off and that dies away. It holds while the cat is far off.
class TouchSway : public ManagedBehaviour {
public:
    float duration;
    bool touched = false;
    bool finished = true;
    float easingControl = 0;  // how far it has swung just now

    // A damped sine of the seconds since the touch.
    float Bounce(float x);
    void ResetTouchBending() { touched = false; }
    void AutoUpdate() override;

protected:
    explicit TouchSway(float seconds) : duration(seconds) {}

    void Prepare(const MaterialRef& shared);
    void Restart();
    virtual void Bend(Material& material) = 0;

    Ref<Renderer> myRenderer;
    Ref<PlayerControl> player;

private:
    float touchBending = 0;
    float targetTouchBending = 0;
    float timer = 0;
};

// Bends a CreateMesh plant the way that the cat went through it.
class SwayControl : public TouchSway {
public:
    MaterialRef simpleSwayMaterial;
    Vec3 _myMatrix{1};  // a scale
    float touchPower = 0.3f;
    bool isReversal = false;

    SwayControl() : TouchSway(3) {}
    static void Describe(Schema<SwayControl>& schema);
    void OnStart() override;
    void OnBodyEnter(Collider& other) override;

    void SetTouch(Collider& other);
    void PlaySound();

private:
    void FeelCat();
    void Bend(Material& material) override;

    Mat4 myMatrix{1};
    Vec3 axis{};
    float intialTouchForce = 0;
    Vec3 Player_Direction{};
    float Player_Speed = 0;
    bool _isFacingRight = false;
};

// Makes a mushroom nod and shed spores when the cat comes down on it.
class MushRoomSwayControl : public TouchSway {
public:
    MaterialRef touchBendingMaterial;
    float bend = 0.5f;
    bool isRight = false;
    float RootX = 0;  // what it nods about, in its object's space
    float RootY = 0;
    std::vector<Ref<Particles>> particles;

    MushRoomSwayControl() : TouchSway(5) {}
    static void Describe(Schema<MushRoomSwayControl>& schema);
    void OnStart() override;
    void OnBodyEnter(Collider& other) override;

private:
    void Bend(Material& material) override;
};

}  // namespace talvoro
