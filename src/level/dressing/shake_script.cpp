/*
 * Shake stores a tremor, and from then on OnTick calls Jolt once every shakeInterval frames. Jolt
 * draws a random offset and turn from the tremor, weakens it and moves the object. It clears
 * shaking once the tremor is spent, unless alwaysShake keeps it at full strength. Before the first
 * Shake nothing moves, even with alwaysShake set.
 */
#include "level/dressing/shake_script.h"

#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kFollowRate = 10;

}  // namespace

void ShakeScript::Tremor::Describe(Schema<Tremor>& schema) {
    schema.Field("power", &Tremor::power);
    schema.Field("time", &Tremor::time);
    schema.Field("roPower", &Tremor::roPower);
    schema.Field("always", &Tremor::always);
}

void ShakeScript::Describe(Schema<ShakeScript>& schema) {
    schema.Field("shakeType_x", &ShakeScript::shakeType_x);
    schema.Field("shakeType_y", &ShakeScript::shakeType_y);
    schema.Field("shakeType_z", &ShakeScript::shakeType_z);
    schema.Field("shakeType_rotation", &ShakeScript::shakeType_rotation);
    schema.Field("shakeInterval", &ShakeScript::shakeInterval);
    schema.Field("alwaysShake", &ShakeScript::alwaysShake);
    schema.Action("Shake", &ShakeScript::ShakeBy);
}

void ShakeScript::Shake(Vec3 power, float time, Vec3 roPower, bool always) {
    tremor = {power, time, roPower};
    alwaysShake = always;
    shaking = true;
}

void ShakeScript::OnTick() {
    if (!shaking || ++frames < shakeInterval) return;
    frames = 0;
    if (tremor.time > 0 || alwaysShake) Jolt();
}

void ShakeScript::Jolt() {
    const Vec3 offset = Within(tremor.power * Vec3(shakeType_x, shakeType_y, shakeType_z));
    if (shakeType_rotation) Owner().Rotate(Within(tremor.roPower) * tremor.time);
    if (!alwaysShake) {
        // Only a jolt takes time off, one frame's worth, so at an interval of 2 a tremor of 1
        // second can last about 2.
        tremor.power /= 1 + tremor.time * Clock::Delta();
        tremor.time -= Clock::Delta();
        // The jolt that ends a tremor has already turned the object, but returns before moving it.
        if (glm::length(tremor.power) < kFaintest || tremor.time <= 0) {
            tremor = {};
            shaking = false;
            return;
        }
    }
    // At 60 frames a second this covers 10 / 60, a sixth of the offset.
    SetPosition(Lerp(Position(), Position() + offset, kFollowRate * Clock::Delta()));
}

Vec3 ShakeScript::Within(Vec3 reach) {
    return Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * reach;
}

}  // namespace talvoro
