/*
 * Turns the events of the on-screen buttons and the joystick axes into the actions that `InputMgr`
 * reads later in the frame. Button events set flags through `Press` and `Release`, which also
 * start a sequence that clears the one-frame flags, while the axes are read afresh each tick. The
 * tick also fades the controls when the player gains or loses control, and keeps the prompts in
 * step with the device in use.
 */
#include "framework/input/touch_controls_input.h"

#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "engine/ui/screen_controls.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/localization/localization.h"
#include "framework/ui/ui_control.h"
#include "framework/ui/ui_input_manager.h"

namespace talvoro {
namespace {

constexpr float kFadeInSeconds = 0.5f;

// Presses arrive between frames, so the flag is seen by the ticks of exactly one.
Sequence ClearNextFrame(bool* flag) {
    // The sequence writes through the pointer after the wait, so the action must still exist by
    // then.
    co_await NextFrame();
    *flag = false;
}

// Worded prompts name a key only for those who play with keys.
void FollowInputDevice() {
    Localization& localization = Localization::Instance();
    const bool keys =
        Input::LastUsed() == InputKind::Keyboard || Input::LastUsed() == InputKind::Mouse;
    // Each change notifies all the listeners for the language, so nothing is sent while the
    // platform already fits the device.
    if (keys == (localization.platform == Platform::WindowsPlayer)) return;
    if (keys) {
        localization.UseKeyBoard();
    } else {
        localization.UseJoyStick();
    }
}

}  // namespace

void TouchControlsInput::Describe(Schema<TouchControlsInput>& schema) {
    using Self = TouchControlsInput;
    schema.Field("appeared", &Self::appeared);
    schema.Field("alphaPressed", &Self::alphaPressed);
    schema.Field("alphaReleased", &Self::alphaReleased);
    schema.Field("touchCG", &Self::touchCG);
    schema.Field("onSkip", &Self::onSkip);
    schema.Action("KeyAPressDown", &Self::KeyAPressDown);
    schema.Action("KeyAIsPressing", &Self::KeyAIsPressing);
    schema.Action("KeyARelease", &Self::KeyARelease);
    schema.Action("LeftBumperPressDown", &Self::LeftBumperPressDown);
    schema.Action("LeftBumperIsPressing", &Self::LeftBumperIsPressing);
    schema.Action("LeftBumperRelease", &Self::LeftBumperRelease);
    schema.Action("KeyXPressDown", &Self::KeyXPressDown);
    schema.Action("KeyXIsPressing", &Self::KeyXIsPressing);
    schema.Action("KeyXRelease", &Self::KeyXRelease);
    schema.Action("MenuPressDown", &Self::MenuPressDown);
    schema.Action("SkipPressDown", &Self::SkipPressDown);
}

void TouchControlsInput::OnStart() {
    // The member has the same name as its type and hides it here, hence `class`.
    UIControl = GameManager::Instance().Get<class UIControl>();
    XButton = Owner().Child("X");
}

void TouchControlsInput::OnTick() {
    const Ref<InputMgr> input = GameManager::Instance().input;
    // Without an input manager the controls count as unavailable.
    const bool available = input && input->inputAvailable;
    if (available != appeared) {
        appeared = available;
        // The old fade is stopped first, so that two don't work on the same alpha when control
        // changes quickly.
        fade_.Kill();
        fade_ = appeared ? FadeTo(touchCG, alphaPressed, kFadeInSeconds)
                         : FadeTo(touchCG, 0, alphaReleased);
    }
    Move.Value = Joystick::Axis("Horizontal");
    UpDown.Value = Joystick::Axis("Vertical");
    FollowInputDevice();
}

// Hiding the controls ends the sequences that would clear the presses.
void TouchControlsInput::OnEnable() {
    // Starts from cleared actions, since a flag left set would otherwise stay on.
    Init();
}

void TouchControlsInput::MenuPressDown() {
    if (UIControl && UIControl->canCallMenu) {
        UIControl->OpenUI();
    } else {
        // When the menu can't be opened, the same button closes the UI on top instead.
        UIInputManager::Instance().ClosePeekUI();
    }
}

void TouchControlsInput::ShowButton(std::string_view name, bool shown) {
    // A name without a matching child is ignored.
    if (const Ref<Object> button = Owner().Child(name)) button->SetActive(shown);
}

void TouchControlsInput::Press(InputAction& action) {
    action.WasPressed = true;
    Run(ClearNextFrame(&action.WasPressed));
}

void TouchControlsInput::Release(InputAction& action) {
    action.WasReleased = true;
    // The press ends here too, so that an action doesn't read as pressed and released at once.
    action.WasPressed = false;
    action.IsPressed = false;
    Run(ClearNextFrame(&action.WasReleased));
}

}  // namespace talvoro
