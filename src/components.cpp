/*
 * Registers the engine's component types and then the game's, one call for each folder. The calls
 * are written out by hand, so a new folder needs its function declared in the header and called
 * here before scene files can name its components.
 */
#include "components.h"

#include "engine/components.h"

namespace talvoro {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterFrameworkGame();
    RegisterFrameworkRecords();
    RegisterFrameworkInput();
    RegisterFrameworkAudio();
    RegisterFrameworkLocalization();
    RegisterFrameworkUi();
    RegisterFrameworkServices();
    RegisterCatController();
    RegisterCatCamera();
    RegisterLevelHazards();
    RegisterLevelGates();
    RegisterLevelSpirits();
    RegisterLevelPlatforms();
    RegisterLevelCollectibles();
    RegisterLevelDressing();
    RegisterStoryCutscenes();
    RegisterStoryEnding();
    RegisterStoryGuides();
    RegisterStoryOpening();
    RegisterStoryQuests();
    RegisterStoryMedia();
    RegisterMenusMain();
    RegisterMenusResults();
    RegisterMenusDebug();
}

}  // namespace talvoro
