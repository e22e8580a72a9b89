/*
 * Registers the component types of the main menu's screens in a single call.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "menus/main/challenge_toggle_group.h"
#include "menus/main/game_toggle_group.h"
#include "menus/main/language_toggle_group.h"
#include "menus/main/load_toggle_group.h"
#include "menus/main/main_screens.h"
#include "menus/main/menu_scene_control.h"
#include "menus/main/panel_fade.h"
#include "menus/main/setting_screens.h"
#include "menus/main/skin_toggle_group.h"
#include "menus/main/skins.h"
#include "menus/main/still.h"

namespace talvoro {

void RegisterMenusMain() {
    // MenuScreen and PlaceList are left out, being only bases of the types listed here. A new
    // component needs its header included above as well as its name in this list.
    Register<MenuSceneControl, MainToggleGroup, DialogToggleGroup, GameDifficultToggleGroup,
             OtherToggleGroup, SettingToggleGroup, LoadToggleGroup, GameToggleGroup, SkinSelect,
             SkinToggleGroup, VolumeToggleGroup, VibrationToggleGroup, LanguageToggleGroup,
             ChallengeToggleGroup, PanelFade, Still>();
}

}  // namespace talvoro
