#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// One logical control. A press and a release each show in exactly one frame.
struct InputAction {
    bool IsPressed = false;
    bool WasPressed = false;
    bool WasReleased = false;
    float Value = 0;  // of an axis, from -1 to 1
};

// The five actions through which the game reads the player. A device adapter fills them.
class GameInput : public Component {
public:
    InputAction KeyA;        // jump
    InputAction LeftBumper;  // switch world
    InputAction KeyX;        // interact
    InputAction Move;
    InputAction UpDown;

    virtual void Init() { KeyA = LeftBumper = KeyX = Move = UpDown = {}; }
};

}  // namespace talvoro
