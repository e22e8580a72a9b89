#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class BoxVolume;

// How the air carries the cat in this volume, which is on the layer Floating.
class FloatingConfig : public Component {
public:
    float _horizontalSpeed = 0;  // steering reaches one and a half times these
    float _verticalSpeed = 0;
    float acceleration = 0;         // how fast steering and drift build up, per second
    Vec3 maxForce_Player{0, 4, 0};  // the drift

    static void Describe(Schema<FloatingConfig>& schema);
    void EnterFloating(const BoxVolume& c) const;
};

// A volume on the layer FloatingStop, which holds a floating cat at its height.
class Stop : public Component {
public:
    void OnBodyEnter(Collider& other) override { SetStop(other, true); }
    void OnBodyLeave(Collider& other) override { SetStop(other, false); }

private:
    static void SetStop(const Collider& other, bool stop);
};

}  // namespace talvoro
