/*
 * Registers the component classes of the cat, and of the volumes and devices that act on it,
 * through the single function RegisterCatController.
 */
#include "components.h"

#include "cat/controller/cat.h"
#include "cat/controller/cat_triggers.h"
#include "cat/controller/cliff_detect.h"
#include "cat/controller/eject.h"
#include "cat/controller/floating_base.h"
#include "cat/controller/floating_trigger_show.h"
#include "cat/controller/floating_zones.h"
#include "cat/controller/fly_control.h"
#include "cat/controller/position_adjust.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RegisterCatController() {
    Register<PlayerControl, GroundDetect, MoveDetect, MoveProcess, JumpProcess, FallProcess,
             SlideProcess, AnimatorControl, CliffDetect, PositionAdjust>();
    Register<FloatingBase, FloatingConfig, Stop, Eject, checkJumpByJumper>();
    // CatTrigger itself is left out because it is abstract; only the kinds that define OnCatEnter
    // can be made.
    Register<GetDoubleJump, GetDoubleJump_show, CatActionAuto, CatLookBack, CatWalkTrigger,
             SetPlayerAsChild, FreezePlayer>();
    Register<FlyControl, FlyControlSingle, FloatingTriggerShow>();
}

}  // namespace talvoro
