/*
 * Hands the hazard components to the engine's Register in a few grouped calls. Register takes them
 * as template arguments, so the headers that define them are included here, and a new component
 * needs both its header and its name in one of the lists.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "level/hazards/dead_trigger.h"
#include "level/hazards/death_area.h"
#include "level/hazards/falling_spikes.h"
#include "level/hazards/fire_eruption.h"
#include "level/hazards/laser_move.h"
#include "level/hazards/lava.h"
#include "level/hazards/moving_danger_step.h"
#include "level/hazards/nail_dead_reset.h"
#include "level/hazards/rock_fittings.h"
#include "level/hazards/rock_receivers.h"
#include "level/hazards/rock_releasers.h"
#include "level/hazards/rock_show.h"
#include "level/hazards/rolling_rocks.h"
#include "level/hazards/shooting_plant.h"
#include "level/hazards/spiders.h"
#include "level/hazards/spikes.h"
#include "level/hazards/thorn_row.h"
#include "level/hazards/touch_flower.h"
#include "level/hazards/trap_plates.h"

namespace talvoro {

void RegisterLevelHazards() {
    // RockKillZone isn't listed. It is the base of DeathArea and DeathAreaByRocks, and their
    // Describe methods bring in its fields through Extends.
    Register<DeadTrigger, DeathArea, DeathAreaByRocks, FireEruption, LaserMove, LavaDead,
             LavaHideTrigger, LavaTimelineController, NailDeadReset, ThornRow>();
    Register<MovingDangerStep, MovingDangerStepTrigger, MovingDangerStepBySkeleton,
             MovingDangerStepTriggerBySkeleton, MovingDangerStepTriggerMashroom, ShootSwitch, Shot,
             PiranhaShoot, MonsterMovingSpider, MonsterSpider, TouchFlower>();
    Register<CaveRockTrigger, CaveRockTrigger2D, RockTrigger, RockFallDown, RockFallDown2D,
             Level1Box2RockTrigger, StonesFalling>();
    Register<RollingRockTrigger, StopRollingRock, TrailCtrl, RockPace, KeepUpright>();
    Register<ChangeRockLayer, ChangeRockLayer2D, ImpactTrigger, RemoveRock, StoneStopMove,
             RockTriggerOn, RockStop, RockDestruction, RockDestruction2D>();
    Register<DiciMove, DiCiMove_Layer1, DiCiMove_Layer2, DiCiMove_Slide, SetCiActive>();
    // StartFalling here is the component that the cat sets off, not the method of the same name in
    // FallingSpikeTrigger.
    Register<FallingSpike, FallingSpikeSingleControl, FallingSpikeTrigger, StartFalling>();
}

}  // namespace talvoro
