/*
 * Registers the engine's components one folder after another, from physics through to video.
 */
#include "engine/components.h"

namespace talvoro {

void RegisterEngineComponents() {
    RegisterEnginePhysics();
    RegisterEngineMotion();
    RegisterEngineRender();
    RegisterEngineAudio();
    RegisterEngineUi();
    RegisterEngineVideo();
}

}  // namespace talvoro
