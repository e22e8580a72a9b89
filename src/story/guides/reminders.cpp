/*
 * Drives the hints that answer to where the cat is: pictures and animators that fade, signs at a
 * gate, a one-time stop, guiding lights and a follower of the camera. Most react as the cat enters
 * or leaves a trigger, while OnTick carries on what lasts longer, such as a fade. Entering and
 * leaving work as pairs, so a change to one side usually needs its counterpart on the other.
 * RemindShow and RemindStay also listen to GameManager, so that a death takes the hint away.
 */
#include "story/guides/reminders.h"

#include "cat/camera/camera_controller.h"
#include "cat/controller/cat.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/game/change_world.h"
#include "framework/game/game_manager.h"
#include "framework/game/tag_name.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"

namespace talvoro {
namespace {

void ShowInteractButton(bool shown) {
    // Either the input manager or its touch controls may be absent; the call then does nothing.
    const auto controls = InputMgr::Instance ? InputMgr::Instance->TouchInput() : nullptr;
    if (!controls) return;
    if (shown) {
        controls->ShowXButton();
    } else {
        controls->HideXButton();
    }
}

}  // namespace

void RemindShow::Describe(Schema<RemindShow>& schema) {
    schema.Field("image", &RemindShow::image).Required();
    schema.Field("duration", &RemindShow::duration);
}

void RemindShow::OnStart() {
    GameManager::Instance().AddRoleListener(this);
}

void RemindShow::OnTick() {
    // Alpha is written only on ticks when the fade reports progress, so at other times the image
    // keeps its last value.
    if (fade.Advance(Clock::Delta(), duration)) image->color.a = fade.Alpha(duration);
}

void RemindShow::OnCatEnter(PlayerControl&) {
    fade.FadeIn();
    ShowInteractButton(true);
}

void RemindShow::OnBodyLeave(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    fade.FadeOut();
    ShowInteractButton(false);
}

void RemindStay::Describe(Schema<RemindStay>& schema) {
    schema.Field("RemindObjects", &RemindStay::RemindObjects);
    schema.Field("needShowButton", &RemindStay::needShowButton);
}

void RemindStay::OnStart() {
    GameManager::Instance().AddRoleListener(this);
}

void RemindStay::OnCatEnter(PlayerControl&) {
    Show(true);
    if (needShowButton) ShowInteractButton(true);
}

void RemindStay::OnBodyLeave(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    Show(false);
    if (needShowButton) ShowInteractButton(false);
}

void RemindStay::Show(bool shown) {
    for (const Ref<Animator>& hint : RemindObjects) {
        // Hints that are missing or switched off are passed over and don't learn of this change.
        if (hint && hint->Owner().IsActive()) hint->SetBool("fadeIn", shown);
    }
}

void RemindControl::Describe(Schema<RemindControl>& schema) {
    schema.Field("IsLeft", &RemindControl::IsLeft);
    schema.Field("RemindObjects", &RemindControl::RemindObjects);
}

void RemindControl::OnBodyLeave(Collider& other) {
    if (!other.HasTag(TagName::Player)) return;
    const bool onTheRight = other.Position().x > Position().x;
    // With IsLeft set, leaving on the right shows the signs and leaving on the left hides them;
    // with it clear, the sides swap. A cat exactly level with the gate counts as on the left.
    const bool shown = onTheRight == IsLeft;
    constexpr std::string_view kNotes[2][2] = {{"右边出去", "右边进入"}, {"左边出去", "左边进入"}};
    Log(kNotes[onTheRight][shown]);
    for (const Ref<Animator>& sign : RemindObjects) {
        if (sign) sign->SetTrigger(shown ? "fadeIn" : "fadeOut");
    }
}

void RemindFlicker::Describe(Schema<RemindFlicker>& schema) {
    schema.Field("duration", &RemindFlicker::duration);
    schema.Field("delayStartTime", &RemindFlicker::delayStartTime);
    schema.Action("StartShining", &RemindFlicker::StartShining);
}

void RemindFlicker::OnStart() {
    arrow = Get<Sprite>();
    StartShining();
}

void RemindFlicker::StartShining() {
    Run(ShineLater());
}

Sequence RemindFlicker::ShineLater() {
    co_await Seconds(delayStartTime);
    shine = true;
}

void RemindFlicker::OnTick() {
    // A duration of 0 or less returns here, so the division below never meets a zero.
    if (!shine || !arrow || timerFlicker >= duration) return;
    timerFlicker += Clock::Delta();
    arrow->color.a = Lerp(0.0f, 1.0f, timerFlicker / duration);
    if (arrow->color.a == 1) timerFlicker = 0;
}

void RemindPreview::Describe(Schema<RemindPreview>& schema) {
    schema.Field("isInArea", &RemindPreview::isInArea);
    schema.Field("firstTime", &RemindPreview::firstTime);
    schema.Field("onStop", &RemindPreview::onStop);
}

void RemindPreview::OnStart() {
    player = GameManager::Instance().Player;
}

// False without a player, at the exact middle, or while the input is off, so a cat held by another
// scene isn't stopped.
bool RemindPreview::IsCatFreeAndPast() const {
    return player && player->Position().x > Position().x &&
           GameManager::Instance().input->inputAvailable;
}

void RemindPreview::OnCatEnter(PlayerControl&) {
    // A free cat that enters beyond the middle has come from the right, which uses up the stop for
    // good. One from the left enters short of the middle, and OnTick waits for it to cross.
    if (IsCatFreeAndPast()) firstTime = false;
    isInArea = true;
}

void RemindPreview::OnBodyLeave(Collider& other) {
    if (other.HasTag(TagName::Player)) isInArea = false;
}

void RemindPreview::OnTick() {
    if (!firstTime || !isInArea || !IsCatFreeAndPast()) return;
    Log("Enter");
    // Cleared before the event fires, so the stop can't repeat on the next tick once the input is
    // back.
    firstTime = false;
    player->SetMove(0);
    // Turned off before onStop fires, so a handler that gives the input back at once isn't
    // overruled.
    GameManager::Instance().input->inputAvailable = false;
    onStop.Fire();
}

void LightRemindTrigger::Describe(Schema<LightRemindTrigger>& schema) {
    schema.Field("lights", &LightRemindTrigger::lights);
    schema.Field("lightsIn", &LightRemindTrigger::lightsIn);
}

void LightRemindTrigger::OnStart() {
    // The lights are gathered once, so any added under these parents later won't be put out. A
    // parent left unset gives an empty list.
    if (lights) particles = lights->GetAllInChildren<Particles>();
    if (lightsIn) particlesIn = lightsIn->GetAllInChildren<Particles>();
}

void LightRemindTrigger::OnCatEnter(PlayerControl&) {
    for (const auto* world : {&particles, &particlesIn}) {
        for (const Ref<Particles>& light : *world) {
            if (light) light->Stop();
        }
    }
}

void RemindSync::OnStart() {
    const GameManager& hub = GameManager::Instance();
    if (hub._cameraController) mainCam = hub._cameraController->Owner();
    changeWorld = hub.ChangeWorldScript;
    // Either lack is logged once here; OnTick then returns early and the object stays where it is.
    if (!mainCam) Log("RemindSync has no camera to follow");
    if (!changeWorld) Log("RemindSync has no other world to be in");
}

void RemindSync::OnTick() {
    if (!mainCam || !changeWorld) return;
    // The inside world lies _changeDistance below the outside one. With a distance of 50 and the
    // camera at y = 3, the object goes to -47 while the cat is outside and to 53 while it is
    // inside. It keeps its own z.
    const float side = GameManager::Instance().IsOutside ? -1.0f : 1.0f;
    const Vec3 camera = mainCam->Position();
    SetPosition({camera.x, camera.y + side * changeWorld->_changeDistance, Position().z});
}

}  // namespace talvoro
