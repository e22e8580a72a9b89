/*
 * Replaces a section of level one second after a death. The section placed at the start is the
 * first to go, and its replacement is remembered so that the next death can replace that in turn.
 */
#include "level/hazards/nail_dead_reset.h"

#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"
#include "framework/game/rebuilt_section.h"

namespace talvoro {

void NailDeadReset::Describe(Schema<NailDeadReset>& schema) {
    schema.Field("LevelPrefab", &NailDeadReset::LevelPrefab);
    schema.Field("LevelExists", &NailDeadReset::LevelExists);
}

void NailDeadReset::OnStart() {
    _levelInstance = LevelExists;
    GameManager::Instance().AddRoleListener(this);
}

void NailDeadReset::PlayerDead() {
    Run(ResetLevelCo());
}

Sequence NailDeadReset::ResetLevelCo() {
    co_await Seconds(1);
    if (_levelInstance) _levelInstance = RebuildSection(*_levelInstance, LevelPrefab);
}

}  // namespace talvoro
