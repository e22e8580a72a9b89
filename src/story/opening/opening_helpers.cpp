/*
 * Drives three small pieces of the opening: a button that gives way to a skip hint, a timeline
 * clip chosen by aspect ratio, and particle emitters that are started and later left to burn out.
 * They share no state; each works on the objects set in its own fields.
 */
#include "story/opening/opening_helpers.h"

#include "engine/motion/animation.h"
#include "engine/motion/particles.h"
#include "engine/motion/timeline.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"

namespace talvoro {
namespace {

constexpr float kWideAspect = 1.9f;
constexpr float kBurnOutSeconds = 15;

}  // namespace

void DisplaySkip::Describe(Schema<DisplaySkip>& schema) {
    schema.Field("button", &DisplaySkip::button);
    schema.Field("skip", &DisplaySkip::skip);
    schema.Field("image", &DisplaySkip::image);
    schema.Action("OnButtonClicked", &DisplaySkip::OnButtonClicked);
}

// Without a skip object the tap does nothing and the button stays. Otherwise startShow hands over
// to OnTick for the fade.
void DisplaySkip::OnButtonClicked() {
    if (!skip) return;
    skip->SetActive(true);
    startShow = true;
    if (button) button->SetActive(false);
}

void DisplaySkip::OnTick() {
    // Alpha grows by 1 per second, so a fully clear image takes one second to show.
    if (startShow && image) image->color.a = Clamp01(image->color.a + Clock::Delta());
}

void TimelineSwitcher::Describe(Schema<TimelineSwitcher>& schema) {
    schema.Field("timeLine", &TimelineSwitcher::timeLine).Required();
    schema.Field("timeLine16_9", &TimelineSwitcher::timeLine16_9).Required();
    schema.Field("timeLine18_9", &TimelineSwitcher::timeLine18_9).Required();
}

// A 16:9 screen has an aspect of about 1.78 and gets timeLine16_9; an 18:9 screen has 2 and gets
// timeLine18_9. With no main camera the 16:9 clip is used.
void TimelineSwitcher::OnCreate() {
    const Ref<Camera> camera = Camera::Main();
    timeLine->clip = camera && camera->Aspect() >= kWideAspect ? timeLine18_9 : timeLine16_9;
    timeLine->Play();
}

void LogoParticlesControl::Describe(Schema<LogoParticlesControl>& schema) {
    schema.Field("particles", &LogoParticlesControl::particles);
    schema.Action("ParticlesActive", &LogoParticlesControl::ParticlesActive);
    schema.Action("ParticlesHide", &LogoParticlesControl::ParticlesHide);
}

void LogoParticlesControl::ParticlesActive() {
    for (const Ref<Particles>& emitter : particles) {
        if (emitter) emitter->Play();
    }
}

// Particles already in the air live on after emission stops, so the object waits kBurnOutSeconds
// before it goes.
void LogoParticlesControl::ParticlesHide() {
    for (const Ref<Particles>& emitter : particles) {
        if (emitter) emitter->emitting = false;
    }
    Owner().Destroy(kBurnOutSeconds);
}

}  // namespace talvoro
