#include "components.h"

#include "engine/scene/schema.h"
#include "level/hazards/dead_trigger.h"
#include "level/hazards/death_area.h"
#include "level/hazards/fire_eruption.h"
#include "level/hazards/laser_move.h"
#include "level/hazards/lava.h"
#include "level/hazards/moving_danger_step.h"
#include "level/hazards/nail_dead_reset.h"
#include "level/hazards/shooting_plant.h"
#include "level/hazards/spiders.h"
#include "level/hazards/thorn_row.h"
#include "level/hazards/touch_flower.h"
#include "level/hazards/trap_plates.h"

namespace talvoro {

void RegisterLevelHazards() {
    Register<DeadTrigger, DeathArea, DeathAreaByRocks, FireEruption, LaserMove, LavaDead,
             LavaHideTrigger, LavaTimelineController, NailDeadReset, ThornRow>();
    Register<MovingDangerStep, MovingDangerStepTrigger, MovingDangerStepBySkeleton,
             MovingDangerStepTriggerBySkeleton, MovingDangerStepTriggerMashroom, ShootSwitch, Shot,
             PiranhaShoot, MonsterMovingSpider, MonsterSpider, TouchFlower>();
}

}  // namespace talvoro
