/*
 * Registers the two input components in one call; their base `GameInput` isn't in the list.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "framework/input/input_mgr.h"
#include "framework/input/touch_controls_input.h"

namespace talvoro {

void RegisterFrameworkInput() {
    Register<InputMgr, TouchControlsInput>();
}

}  // namespace talvoro
