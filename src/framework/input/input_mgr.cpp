/*
 * Each tick, reads the actions that the touch adapter has filled and passes them to the cat's move
 * and jump processes, then advances the repeating vibration.
 */
#include "framework/input/input_mgr.h"

#include "cat/controller/eject.h"
#include "cat/controller/jump_process.h"
#include "cat/controller/move_process.h"
#include "cat/controller/player_control.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/input/touch_controls_input.h"

namespace talvoro {
namespace {

constexpr char kControlsTemplate[] = "ui/controls";

}  // namespace

void InputMgr::Describe(Schema<InputMgr>& schema) {
    schema.Field("inputAvailable", &InputMgr::inputAvailable);
    schema.Field("duration", &InputMgr::duration);
    schema.Action("CancelVibrate", &InputMgr::CancelVibrate);
}

void InputMgr::Init() {
    Instance = this;
    catInput = Template::Load(kControlsTemplate).Make()->GetInChildren<TouchControlsInput>();
    catInput->Init();
    // Control starts off, whatever the field was loaded with, until something else turns it on.
    inputAvailable = false;
}

Ref<TouchControlsInput> InputMgr::TouchInput() const {
    return catInput.As<TouchControlsInput>();
}

void InputMgr::DoVibrate() {
    Device::Vibrate();
}

// Only arms the repetition; the pulses come from `StepVibration`, on later ticks.
void InputMgr::DoVibrate(float pause) {
    interval = pause;
    isVibrating = true;
}

void InputMgr::CancelVibrate() {
    isVibrating = false;
    interval = 0;
    timer = 0;
}

void InputMgr::OnStart() {
    noGravity = false;
    _player = GameManager::Instance().Player;
}

void InputMgr::OnTick() {
    // A stopped clock holds back both the steering and the countdown of the vibration.
    if (Clock::Scale() == 0) return;
    if (inputAvailable && _player && catInput) SteerCat();
    if (isVibrating) StepVibration();
}

void InputMgr::SteerCat() {
    const float move = catInput->Move.Value;
    // Only the direction counts: an axis at 0.3 gives the same 1 as a full push.
    _player->moveProc->horizontalInputSpeed = move == 0 ? 0 : Sign(move);
    if (!Eject::fobidJump && !noGravity && catInput->KeyA.IsPressed) {
        _player->jumpProc->JumpOnGround();
    }
}

void InputMgr::StepVibration() {
    if (timer > 0) {
        timer -= Clock::Delta();
    } else {
        // With a duration of 0.5 and a pause of 0.2, a pulse starts about every 0.7 seconds. The
        // first comes at once, as the timer is 0 after a cancel.
        timer = duration + interval;
        DoVibrate();
    }
}

}  // namespace talvoro
