/*
 * Registers the component types of the story's opening with the engine in a single call,
 * RegisterStoryOpening.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "story/opening/animated_title.h"
#include "story/opening/black_overlays.h"
#include "story/opening/first_menu_cat_action_control.h"
#include "story/opening/game_start_logo.h"
#include "story/opening/logo_show_up.h"
#include "story/opening/opening_helpers.h"
#include "story/opening/opening_panels.h"

namespace talvoro {

void RegisterStoryOpening() {
    Register<GameStartLogo, BeginToggleGroup, StartVideoToggleGroup>();
    Register<DisplaySkip, TimelineSwitcher, LogoParticlesControl, LogoShowUp>();
    // TimedBlack is left out because it is abstract: OnLifting is pure virtual, so only its
    // subclasses can exist as objects.
    Register<BlackShort, BlackSceen, BlackSceen_start, BlackBar>();
    Register<SceneController, SceneController_MainCam, SceneController2>();
    Register<FirstMenuCatActionControl>();
}

}  // namespace talvoro
