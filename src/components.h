#pragma once

namespace talvoro {

// Lets scene files name every component, the engine's too.
void RegisterComponents();

// Each folder lists its own in its components.cpp.
void RegisterFrameworkGame();
void RegisterFrameworkRecords();
void RegisterFrameworkInput();
void RegisterFrameworkAudio();
void RegisterFrameworkLocalization();
void RegisterFrameworkUi();
void RegisterFrameworkServices();
void RegisterCatController();
void RegisterCatCamera();
void RegisterLevelHazards();
void RegisterLevelGates();
void RegisterLevelSpirits();
void RegisterLevelPlatforms();
void RegisterLevelCollectibles();
void RegisterLevelDressing();
void RegisterStoryCutscenes();
void RegisterStoryEnding();
void RegisterStoryGuides();
void RegisterStoryOpening();
void RegisterStoryQuests();
void RegisterStoryMedia();
void RegisterMenusMain();
void RegisterMenusResults();
void RegisterMenusDebug();

}  // namespace talvoro
