/*
 * Registers the audio component, so that scenes can hold sound sources.
 */
#include "engine/components.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineAudio() {
    Register<SoundSource>();
}

}  // namespace talvoro
