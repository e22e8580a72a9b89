/*
 * Starts the game's systems and shuts them down in a fixed order.
 */
#include "game.h"

#include "components.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/device/memory.h"
#include "engine/scene/scenes.h"
#include "framework/game/game_init.h"
#include "framework/game/scene_name.h"
#include "framework/save/data_store.h"

namespace talvoro {

Game::Game(std::uint64_t seed) {
    ReturnLargeBlocksWhenFreed();
    // Comes before GameInit::Run, so that the component types are known by then.
    RegisterComponents();
    Dice() = Random(seed);
    GameInit::Run();
}

Game::~Game() {
    // Objects go first, while the store and the mixer are still open to them.
    DestroyEverything();
    DataStore::Close();
    Mixer::Close();
}

void Game::Begin() {
    LoadSceneNow(SceneName::GameStart);
}

void Game::Quit() {
    ForEachRunning(Hook::Quit, [](Component& component) { component.OnQuit(); });
    DataStore::Flush();
}

}  // namespace talvoro
