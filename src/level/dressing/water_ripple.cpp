/*
 * A drop marks one of two ripples as running and writes its place and height to the surfaces;
 * OnStep then ages it until its spread time reaches MAXFLOATTIME. OnStart must gather the
 * materials first, as nothing else fills the list that the ripples are written to.
 */
#include "level/dressing/water_ripple.h"

#include "cat/controller/fall_process.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

constexpr Vec3 kTurtleDive{684.746f, -14, 4.525f};
constexpr float kTurtleRippleHeight = 0.1f;

}  // namespace

void WaterRipple::Describe(Schema<WaterRipple>& schema) {
    schema.Field("waterPlane", &WaterRipple::waterPlane);
    schema.Field("dropRippleHeight", &WaterRipple::dropRippleHeight);
    schema.Field("dropRippleFadingSpeed", &WaterRipple::dropRippleFadingSpeed);
    schema.Field("timeShift", &WaterRipple::timeShift);
    schema.Field("tutleRipple", &WaterRipple::tutleRipple);
    schema.Field("tutleStop", &WaterRipple::tutleStop);
}

void WaterRipple::OnStart() {
    for (const Ref<Renderer>& surface : {Get<Renderer>(), waterPlane}) {
        if (surface && surface->material) surfaces.push_back(surface->material);
    }
    // Until the first drop the materials must hold the spread time of a ripple that is gone.
    Calm();
}

void WaterRipple::OnBodyEnter(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    const Ref<FallProcess> fall = other.Owner().GetInParents<FallProcess>();
    // A fall at top speed gives 0.5; a slow one, or a body with no FallProcess, is lifted to 0.15
    // below.
    const float haste = fall ? fall->fallSpeed / (fall->maxFallSpeed * 2) : 0;
    // A drop while both are running takes over the second.
    Drop(ripples[ripples[0].running ? 1 : 0], other.Position(),
         std::clamp(haste, 0.15f, 0.8f) * dropRippleHeight);
}

void WaterRipple::OnStep() {
    // tutleStop is touched only once tutleRipple is set, and then bars another dive until it is
    // cleared.
    if (tutleRipple && !std::exchange(tutleStop, true)) {
        Drop(ripples[0], kTurtleDive, kTurtleRippleHeight);
    }
    for (Ripple& ripple : ripples) {
        if (ripple.running) Spread(ripple);
    }
}

void WaterRipple::Drop(Ripple& ripple, Vec3 at, float height) {
    ripple.running = true;
    ripple.clock += timeShift;
    for (const MaterialRef& surface : surfaces) {
        surface->SetVector(ripple.position, {at, 0});
        surface->SetFloat(ripple.height, height);
    }
}

void WaterRipple::Spread(Ripple& ripple) {
    ripple.clock += dropRippleFadingSpeed * Clock::Delta();
    for (const MaterialRef& surface : surfaces) {
        surface->SetFloat(ripple.spreadTime, Lerp(0.0f, MAXFLOATTIME, ripple.clock));
    }
    // Comes after the write, so that the last spread time put in the materials is that of a ripple
    // that is gone.
    if (ripple.clock > 1) {
        ripple.running = false;
        ripple.clock = 0;
    }
}

void WaterRipple::Calm() {
    for (const MaterialRef& surface : surfaces) {
        for (const Ripple& ripple : ripples) surface->SetFloat(ripple.spreadTime, MAXFLOATTIME);
    }
}

}  // namespace talvoro
