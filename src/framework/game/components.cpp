/*
 * Makes the component types of this part of the framework known to the engine through a single
 * function.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "framework/game/black_fade_in_out.h"
#include "framework/game/change_scene.h"
#include "framework/game/change_world.h"
#include "framework/game/check_point.h"
#include "framework/game/check_point_control.h"
#include "framework/game/delay.h"
#include "framework/game/dynamic_loading.h"
#include "framework/game/game_difficulty.h"
#include "framework/game/game_manager.h"
#include "framework/game/game_object_pool.h"
#include "framework/game/level_manager.h"
#include "framework/game/scene_loaders.h"
#include "framework/game/switch_veil.h"
#include "framework/game/switch_zones.h"

namespace talvoro {

// Register takes the types themselves as template arguments, so a new component is added by its
// type name in one of these lists, together with the header that declares it.
void RegisterFrameworkGame() {
    Register<AutoUpdateManage, BlackFadeInOut, ChangeGameScene, ChangeScene, CheckPoint,
             CheckPointControl, Delay, DynamicLoading, GameDifficulty, GameManager, GameObjectPool,
             LevelManager, LoadingNewScene>();
    Register<CanChangeArea, cantChangeWorld, ChangeWorld, SwitchVeil>();
}

}  // namespace talvoro
