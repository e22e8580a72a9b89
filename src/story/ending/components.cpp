/*
 * Registers the component types of the last cutscene, the ending scene and the credits, each type
 * named once.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "story/ending/credits.h"
#include "story/ending/cut_scene_final.h"
#include "story/ending/ending_scene.h"
#include "story/ending/totals_panels.h"

namespace talvoro {

void RegisterStoryEnding() {
    Register<CutScene_Final, CutScene_FinalSettleUI>();
    Register<EndingScene, EndingSceneSettleUI, TextFade, GameEndScrollBar>();
}

}  // namespace talvoro
