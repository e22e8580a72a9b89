/*
 * Registers the six components of the menu system in one call, from the input stack to the panels
 * and their items.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "framework/ui/custom_toggle.h"
#include "framework/ui/prompt_toggle_group.h"
#include "framework/ui/ui_control.h"
#include "framework/ui/ui_input_manager.h"
#include "framework/ui/xbox_control_error.h"

namespace talvoro {

void RegisterFrameworkUi() {
    Register<UIInputManager, BaseToggleGroup, CustomToggle, PromptToggleGroup, UIControl,
             XboxControlError>();
}

}  // namespace talvoro
