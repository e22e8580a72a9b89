#pragma once

#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace talvoro {

// Drifts to and fro in depth, so that it seems to swell and shrink. A partner doubles the pace.
class BreathEffect : public Component {
public:
    float minLimit = 22;
    float maxLimit = 32;
    float changeSpeed = 1;
    Ref<Object> other;

    static void Describe(Schema<BreathEffect>& schema);
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

private:
    void Breathe(Object& object);

    std::optional<Vec3> origin;
    Vec3 current{};
    bool shrink = true;
};

// Spins about its own axes, in a pause too.
class EffectRotate : public Component {
public:
    float SpeedX = 0;  // degrees a second
    float SpeedY = 0;
    float SpeedZ = 0;

    static void Describe(Schema<EffectRotate>& schema);
    void OnTick() override;
};

class WindMill : public Component {
public:
    bool isRunning = false;
    float speed = 0;  // degrees a second
    bool clockwise = true;

    static void Describe(Schema<WindMill>& schema);
    void OnTick() override;
};

// A developer's aid that traces a curve: x is the game's time, and y the curve's value.
class AnimationCurveTutor : public Component {
public:
    Node anim;  // as in a clip, with keys at seconds

    static void Describe(Schema<AnimationCurveTutor>& schema);
    void OnCreate() override;
    void OnTick() override;

private:
    Curve curve{Node(), 0, false};  // read from `anim` once created
    float length = 1;
};

// Only marks a place.
class GimzoCircle : public Component {};

}  // namespace talvoro
