/*
 * Moves props a little on each tick, by drifting in depth, turning or following a curve. Speeds
 * are multiplied by the frame's time, so the pace doesn't hang on the frame rate. BreathEffect
 * also remembers where it started and goes back there when destroyed.
 */
#include "level/dressing/prop_motion.h"

#include "engine/scene/schema.h"

namespace talvoro {

void BreathEffect::Describe(Schema<BreathEffect>& schema) {
    schema.Field("minLimit", &BreathEffect::minLimit);
    schema.Field("maxLimit", &BreathEffect::maxLimit);
    schema.Field("changeSpeed", &BreathEffect::changeSpeed);
    schema.Field("other", &BreathEffect::other);
}

void BreathEffect::OnStart() {
    origin = current = Owner().LocalPosition();
}

void BreathEffect::OnTick() {
    // Only the limit ahead is tested, so a start outside the range doesn't flip the direction on
    // every tick. From a depth of 40 it sinks to 22, then swings between the two limits.
    if (shrink ? current.z <= minLimit : current.z >= maxLimit) shrink = !shrink;
    Breathe(Owner());
    if (other) Breathe(*other);
}

// Each call advances the shared depth, so with a partner a tick takes two steps: at speed 1 and
// 0.02 seconds, 0.04 in all. Each object keeps its own x and y.
void BreathEffect::Breathe(Object& object) {
    current.z += (shrink ? -changeSpeed : changeSpeed) * Clock::Delta();
    object.SetLocalPosition({Vec2(object.LocalPosition()), current.z});
}

void BreathEffect::OnDestroy() {
    // Empty if OnStart never ran, and then there is no place to go back to.
    if (!origin) return;
    Owner().SetLocalPosition(*origin);
    if (other) other->SetLocalPosition(*origin);
}

void EffectRotate::Describe(Schema<EffectRotate>& schema) {
    schema.Field("SpeedX", &EffectRotate::SpeedX);
    schema.Field("SpeedY", &EffectRotate::SpeedY);
    schema.Field("SpeedZ", &EffectRotate::SpeedZ);
}

void EffectRotate::OnTick() {
    Owner().Rotate(Vec3(SpeedX, SpeedY, SpeedZ) * Clock::RealDelta());
}

void WindMill::Describe(Schema<WindMill>& schema) {
    schema.Field("isRunning", &WindMill::isRunning);
    schema.Field("speed", &WindMill::speed);
    schema.Field("clockwise", &WindMill::clockwise);
}

void WindMill::OnTick() {
    if (isRunning) Owner().Rotate({0, 0, (clockwise ? -speed : speed) * Clock::Delta()});
}

void AnimationCurveTutor::Describe(Schema<AnimationCurveTutor>& schema) {
    schema.Field("anim", &AnimationCurveTutor::anim).Required();
}

void AnimationCurveTutor::OnCreate() {
    // Without a key later than 0 the length stays 1, so it is never zero. It must be settled
    // before the curve is built with it.
    if (const float last = Curve::LastTime(anim); last > 0) length = last;
    curve = Curve(anim, length, false);
}

void AnimationCurveTutor::OnTick() {
    const auto now = static_cast<float>(Clock::Now());
    SetPosition({now, curve.At(Progress(now, length)).x, 0});
}

}  // namespace talvoro
