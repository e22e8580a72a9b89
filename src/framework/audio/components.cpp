/*
 * Registers the audio manager and the two sound trigger volumes in one call.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_triggers.h"

namespace talvoro {

void RegisterFrameworkAudio() {
    Register<AudioManager, ChangeBGMusic, PlaySound>();
}

}  // namespace talvoro
