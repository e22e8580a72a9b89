/*
 * Registers the platform components with the engine in a single call. A new component type needs
 * its header included here and its name added to the list in RegisterLevelPlatforms.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "level/platforms/board_switches.h"
#include "level/platforms/moving_board.h"
#include "level/platforms/once_platform.h"
#include "level/platforms/path_boards.h"
#include "level/platforms/rope_rotate.h"
#include "level/platforms/rune_active_control.h"
#include "level/platforms/seesaw_script.h"
#include "level/platforms/steps_control.h"

namespace talvoro {

void RegisterLevelPlatforms() {
    Register<MovingBoard, MovingBoardRun, MovingBoards, MovingMultiBoardsSwitch, MovingPlatform,
             MovingStepPath, OncePlatform, RopeRotate, RuneActiveControl, SeesawScript,
             StepsControl, stepMove>();
}

}  // namespace talvoro
