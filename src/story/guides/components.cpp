/*
 * Makes the guide components known to the engine by type; a new component of this folder has to
 * join one of the two lists and have its header included.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "story/guides/brush_strokes.h"
#include "story/guides/reminders.h"
#include "story/guides/story_guide.h"
#include "story/guides/story_triggers.h"

namespace talvoro {

void RegisterStoryGuides() {
    Register<StartShow, BihuaAction, BihuaAction_2, AllBihuaShowScript, BihuaMove,
             BossBattleSpirits, TestStartShowByTrigger>();
    Register<RemindShow, RemindStay, RemindControl, RemindFlicker, RemindPreview,
             LightRemindTrigger, RemindSync, StoryGuide>();
}

}  // namespace talvoro
