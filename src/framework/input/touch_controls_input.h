#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/event.h"
#include "framework/input/game_input.h"

namespace talvoro {

class AlphaGroup;

// Fills the actions from the on-screen controls, and fades those with the player's control.
class TouchControlsInput : public GameInput {
public:
    static constexpr int kOrder = -50;

    bool appeared = false;
    float alphaPressed = 1;      // the alpha of the controls while input is available
    float alphaReleased = 0.3f;  // the seconds that they take to fade out
    Ref<AlphaGroup> touchCG;
    Ref<class UIControl> UIControl;
    Ref<Object> XButton;
    Event onSkip;  // whoever shows the Skip button listens here

    static void Describe(Schema<TouchControlsInput>& schema);

    void ShowXButton() { ShowButton("X", true); }
    void HideXButton() { ShowButton("X", false); }
    void ShowSkipButton() { ShowButton("Skip", true); }
    void HideSkipButton() { ShowButton("Skip", false); }
    void ShowJumpButton() { ShowButton("Jump", true); }
    void HideJumpButton() { ShowButton("Jump", false); }
    void ShowChangeWorldButton() { ShowButton("ChangeWorld", true); }
    void HideChangeWorldButton() { ShowButton("ChangeWorld", false); }

    // Bound to the buttons' events in the template.
    void KeyAPressDown() { Press(KeyA); }
    void KeyAIsPressing() { KeyA.IsPressed = true; }
    void KeyARelease() { Release(KeyA); }
    void LeftBumperPressDown() { Press(LeftBumper); }
    void LeftBumperIsPressing() { LeftBumper.IsPressed = true; }
    void LeftBumperRelease() { Release(LeftBumper); }
    void KeyXPressDown() { Press(KeyX); }
    void KeyXIsPressing() { KeyX.IsPressed = true; }
    void KeyXRelease() { Release(KeyX); }
    void MenuPressDown();
    void SkipPressDown() { onSkip.Fire(); }

    void OnEnable() override;
    void OnStart() override;
    void OnTick() override;

private:
    void ShowButton(std::string_view name, bool shown);
    void Press(InputAction& action);
    void Release(InputAction& action);

    Tween fade_;
};

}  // namespace talvoro
