/*
 * Chains the title's animations by setting animator flags and switching objects on and off.
 * Handlers registered as actions react to the end or start of a clip, and Cue or CueAfter raises
 * the flag for what follows. The three components hold no progress of their own: the order lives
 * in the clips and their events, so a handler that is not called halts the chain there.
 */
#include "story/opening/animated_title.h"

#include "engine/motion/animator.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

void Show(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

// A missing object or animator is passed over without a message. Flags are raised and not lowered
// again in this code.
void Cue(Ref<Object> object, const char* flag) {
    const Ref<Animator> animator = object ? object->Get<Animator>() : nullptr;
    if (animator) animator->SetBool(flag, true);
}

// The flag is kept as a bare pointer across the wait, so it must outlive the call. The string
// literals used here do.
Sequence CueAfter(float seconds, Ref<Object> object, const char* flag) {
    co_await Seconds(seconds);
    Cue(object, flag);
}

Ref<Object> MainCamera() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}

}  // namespace

void SceneController::Describe(Schema<SceneController>& schema) {
    schema.Field("mainCam", &SceneController::mainCam);
    schema.Field("plane2", &SceneController::plane2);
    schema.Action("Cam1FlipFinished", &SceneController::Cam1FlipFinished);
    schema.Action("Cam1CircleOutFlipFinished", &SceneController::Cam1CircleOutFlipFinished);
    schema.Action("Cam1CircleInFlipFinished", &SceneController::Cam1CircleInFlipFinished);
    schema.Action("Cam1CircleFilpFadeStart", &SceneController::Cam1CircleFilpFadeStart);
}

void SceneController::Cam1FlipFinished() {
    Cue(Owner(), "Cam1OutsideFlip");
}

void SceneController::Cam1CircleOutFlipFinished() {
    Cue(Owner(), "Cam1InsideFlip");
}

// Holds the finished view for two seconds before the fade is cued on this object's own animator.
void SceneController::Cam1CircleInFlipFinished() {
    Run(CueAfter(2, Owner(), "Cam1InsideFlipFade"));
}

void SceneController::Cam1CircleFilpFadeStart() {
    Show(plane2, true);
    // Bloom is optional: without a camera or the effect, the plane is still shown.
    if (const Ref<Bloom> bloom = mainCam ? mainCam->Get<Bloom>() : nullptr) bloom->intensity = 0;
}

void SceneController_MainCam::Describe(Schema<SceneController_MainCam>& schema) {
    schema.Field("Cam2", &SceneController_MainCam::Cam2);
    schema.Field("Cam3", &SceneController_MainCam::Cam3);
    schema.Field("plane2", &SceneController_MainCam::plane2);
    schema.Field("logo", &SceneController_MainCam::logo);
    schema.Field("waitTime", &SceneController_MainCam::waitTime);
    schema.Action("AfterMainCamFlyIn", &SceneController_MainCam::AfterMainCamFlyIn);
    schema.Action("BlackFadeInFinished", &SceneController_MainCam::BlackFadeInFinished);
}

void SceneController_MainCam::AfterMainCamFlyIn() {
    Show(Cam2, false);
    Show(Cam3, true);
    // The view has already changed at this point, and `plane2` gets its cue `waitTime` seconds
    // later, 3 by default.
    Run(CueAfter(waitTime, plane2, "Cam3FadeIn"));
}

void SceneController_MainCam::BlackFadeInFinished() {
    Show(plane2, false);
    Show(logo, true);
}

void SceneController2::Describe(Schema<SceneController2>& schema) {
    schema.Action("BGFadeInFinished", &SceneController2::BGFadeInFinished);
    schema.Action("AllSceneFinished", &SceneController2::AllSceneFinished);
}

void SceneController2::BGFadeInFinished() {
    // The camera is looked up when the event arrives, not after the second's wait, so the cue goes
    // to the one that was main at that time.
    Run(CueAfter(1, MainCamera(), "CamFlyIn"));
}

void SceneController2::AllSceneFinished() {
    Cue(MainCamera(), "LogoFadeIn");
}

}  // namespace talvoro
