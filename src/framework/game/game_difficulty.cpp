/*
 * Compares its difficulty with the hub's whenever it is enabled, and on a mismatch switches the
 * object off and destroys it.
 */
#include "framework/game/game_difficulty.h"

#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {

void GameDifficulty::Describe(Schema<GameDifficulty>& schema) {
    schema.Field("difficulty", &GameDifficulty::difficulty);
}

void GameDifficulty::OnEnable() {
    if (difficulty == GameManager::Instance().difficulty) return;
    Owner().SetActive(false);
    Owner().Destroy();
}

}  // namespace talvoro
