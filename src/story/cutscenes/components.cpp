/*
 * Registers the component types of the Keeper's cutscenes and of the tutorial in one function,
 * each type named once; a new type of either kind joins one of its lists.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "story/cutscenes/boss_room_cut_scenes.h"
#include "story/cutscenes/boss_room_views.h"
#include "story/cutscenes/cat_show_up.h"
#include "story/cutscenes/finale.h"
#include "story/cutscenes/game_guide.h"

namespace talvoro {

void RegisterStoryCutscenes() {
    Register<BossRoomCutScene1, BossRoomCutScene2, BossRoomCutScene3, BossRoomCutSceneControl>();
    Register<CutScene2_ShowBossRoom, CutScene3_ShowBossRoom, AfterCollectionCutSceneControl>();
    Register<CutScene1_catShowUp, GameGuide, StartGuide, StopGuide>();
    Register<BossRoomCutScene4>();
}

}  // namespace talvoro
