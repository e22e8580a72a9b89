#pragma once

namespace talvoro {

// Lets scene files name the engine's components.
void RegisterEngineComponents();

// Each folder lists its own in its components.cpp.
void RegisterEnginePhysics();
void RegisterEngineMotion();
void RegisterEngineRender();
void RegisterEngineAudio();
void RegisterEngineUi();
void RegisterEngineVideo();

}  // namespace talvoro
