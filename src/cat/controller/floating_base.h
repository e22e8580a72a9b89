#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/game/listeners.h"

namespace talvoro {

class AnimatorControl;
class BoxVolume;
class PlayerControl;

// One floating body.
struct FloatingData {
    Ref<Object> _transform;
    int num = 1;  // the zones that hold it

    // From its zone.
    Vec3 maxForce{};
    float acceleration = 0;
    float _horizontalSpeed = 0;
    float _verticalSpeed = 0;

    // Its box.
    Vec3 center{};
    float halfBoundX = 0;
    float halfBoundY = 0;

    Vec3 velocity{};           // steering that acts at once
    Vec3 AccelerationSpeed{};  // steering that builds up
    Vec3 force{};              // the drift
    Vec3 deltaMove{};          // this frame's move
    bool VerticalHit = false;
    bool isBevel = false;  // it is sliding along a slanted surface
    bool stop = false;     // a stop volume holds its height

    Vec3 Speed() const { return velocity + AccelerationSpeed + force; }
};

// On the hub's object. It takes the cat over while that is in a volume on the layer Floating, and
// moves it. The air only carries in the inside world: outside, a floating cat hangs still.
class FloatingBase : public Component, public GameManagerRoleListener {
public:
    bool floatingAvailable = true;
    int nums = 0;  // floating bodies after the last frame

    static void Describe(Schema<FloatingBase>& schema);

    void Add(const FloatingData& data);
    void Delete(Ref<Object> t);
    void SetStop(bool b, Ref<Object> t);

    void OnStart() override;
    void OnTick() override;
    void PlayerDead() override;

private:
    FloatingData* Find(Ref<Object> t);
    void CheckCatFloating();
    void SetFloating(bool floating);
    void UpdateInput(float dt, FloatingData& data);
    static void UpdateVelocity(float dt, FloatingData& data);
    void CheckVertical(FloatingData& data) const;
    void CheckHorizontal(float dt, FloatingData& data) const;
    bool CheckCatStop() const;
    void Movement(FloatingData& data) const;
    void EndFloating();

    std::vector<FloatingData> gameObjs;
    Ref<PlayerControl> Player;
    Ref<BoxVolume> ColliderSize;
    Vec3 catColliderSize{};  // half of it
    LayerMask GroundLayer;
    LayerMask StopLayer;
    LayerMask FloatingLayer;
};

}  // namespace talvoro
