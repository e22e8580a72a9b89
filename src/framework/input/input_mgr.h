#pragma once

#include "framework/input/game_input.h"

namespace talvoro {

class PlayerControl;
class TouchControlsInput;

// Turns the actions into the cat's moves while `inputAvailable` is on, and runs the repeating
// vibration of cutscenes. It sits on the hub's object.
class InputMgr : public Component {
public:
    static constexpr int kOrder = -40;  // after the adapter, before the cat

    static inline Ref<InputMgr> Instance;  // the last one that ran Init
    static inline Ref<PlayerControl> _player;

    bool noGravity = false;  // the cat floats, so a held jump button doesn't jump
    bool inputAvailable = false;
    Ref<GameInput> catInput;

    bool isVibrating = false;
    float duration = 0.5f;
    float interval = 0;
    float timer = 0;

    static void Describe(Schema<InputMgr>& schema);

    // Makes the on-screen controls. The hub calls it before anything reads the actions.
    void Init();

    // `catInput` as the touch adapter, for showing and hiding its buttons.
    Ref<TouchControlsInput> TouchInput() const;

    void DoVibrate();             // once
    void DoVibrate(float pause);  // again and again, until cancelled
    void CancelVibrate();

    void OnStart() override;
    void OnTick() override;

private:
    void SteerCat();
    void StepVibration();
};

}  // namespace talvoro
