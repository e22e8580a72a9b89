/*
 * Runs a ring-shaped distortion by writing a radius, a width and a strength into a material each
 * tick, and draws the picture through that material. StartDistort places the centre and starts the
 * ring; OnTick then grows and thins it until it passes the largest radius. isDistorting ties the
 * parts together, since HasWork returns it and OnTick does nothing without it.
 */
#include "cat/camera/distortion.h"

#include "engine/render/camera.h"
#include "engine/render/codecs.h"

namespace talvoro {
namespace {

// Below zero, where no running ring can be, as curTime starts at 0.
constexpr float kNoRing = -0.1f;
constexpr float kLargestRing = 0.5f;

}  // namespace

void Distortion::Describe(Schema<Distortion>& schema) {
    schema.Field("mat", &Distortion::mat).Required();
    schema.Field("width", &Distortion::width);
    schema.Field("widthReduceSpeed", &Distortion::widthReduceSpeed);
    schema.Field("powerReduceSpeed", &Distortion::powerReduceSpeed);
    schema.Field("speed", &Distortion::speed);
    schema.Field("origin", &Distortion::origin);
    schema.Action("StartDistort", &Distortion::StartDistort);
}

void Distortion::OnCreate() {
    // The animation writes into the material, so a copy keeps those values out of the one that was
    // assigned.
    newMat = mat ? mat->Copy() : std::make_shared<Material>("shock_wave");
    newMat->SetFloat("_Width", 0);
}

void Distortion::CalOriginPos() {
    const Ref<Camera> camera = Camera::Main();
    // Without an origin or a main camera the last centre stays in use, at first (0, 0).
    if (origin && camera) uv = camera->WorldToViewport(origin->Position());
    newMat->SetVector("_OriginPos", {uv, 0, 0});
}

// Called alone, it plays the ring again around the last centre.
void Distortion::BeginDistort() {
    curTime = 0;
    isDistorting = true;
    newMat->SetFloat("_R", kNoRing);
    newMat->SetFloat("_Width", width);
}

void Distortion::StartDistort() {
    CalOriginPos();
    BeginDistort();
}

void Distortion::OnTick() {
    if (!isDistorting) return;
    const float dt = Clock::Delta();
    curTime += dt * speed;
    newMat->SetFloat("_R", curTime);
    // The width shrinks by time, not by radius. With the default values the ring ends after about
    // 0.5 seconds at a width near 0.25; at speed 2 it ends in half the time, near 0.275.
    newMat->SetFloat("_Width", newMat->GetFloat("_Width") - dt * widthReduceSpeed);
    newMat->SetFloat("_PowerMulti", newMat->GetFloat("_PowerMulti") - dt * powerReduceSpeed);
    if (curTime <= kLargestRing) return;
    newMat->SetFloat("_R", kNoRing);
    newMat->SetFloat("_Width", 0);
    isDistorting = false;
    curTime = 0;
}

void Distortion::Apply(Texture& source, const Target& target) {
    target.Fill(source, *newMat);
}

}  // namespace talvoro
