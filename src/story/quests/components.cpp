/*
 * Registers the fourteen component types of the quests in one call, RegisterStoryQuests.
 * QuestActor is not among them; BreakCobweb names it through Extends in its own Describe.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "story/quests/cobweb.h"
#include "story/quests/music_box.h"
#include "story/quests/quest_items.h"
#include "story/quests/rabbit.h"
#include "story/quests/squirrel.h"
#include "story/quests/turtle.h"

namespace talvoro {

void RegisterStoryQuests() {
    Register<HelpTurtle, HelpTurtleInit, PickCarrot, PointTheCave, ShowRabbitInit, PickFlower,
             TalkWithSquirrel, ShowSquirrelInit, TorchForCobweb, BreakCobweb, ShowCobwebInit,
             MusicBoxInside, MusicBoxOutside, MusicBox>();
}

}  // namespace talvoro
