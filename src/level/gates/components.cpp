/*
 * Hands the level's gate component types to Register in one call; a new type has to be added to
 * the list by name, with its header included above.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "level/gates/bridge_moving_trigger.h"
#include "level/gates/dark_zone.h"
#include "level/gates/distance_trigger.h"
#include "level/gates/door_close_and_open.h"
#include "level/gates/fade_in_out.h"
#include "level/gates/simple_triggers.h"
#include "level/gates/transfer_door.h"
#include "level/gates/water_up.h"

namespace talvoro {

void RegisterLevelGates() {
    Register<ActiveTarget, BridgeMovingTrigger, CloseBoardTrigger, DoorAndLightTrigger,
             DoorCloseAndOpen, FadeInOut, Level1Platform, TransferDoor, Trigger, TurnDark,
             WaterUp>();
}

}  // namespace talvoro
