/*
 * Registers the debug menu's component types: first the menu with its panels, then the two
 * overlays.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "menus/debug/debug_menu_manager.h"
#include "menus/debug/overlays.h"
#include "menus/debug/panel_instance.h"
#include "menus/debug/panel_select_level.h"

namespace talvoro {

void RegisterMenusDebug() {
    Register<ButtonInfo, DebugMenuManager, PanelInstance, PanelSelectLevel>();
    Register<DevFunction, FPSTest>();
}

}  // namespace talvoro
