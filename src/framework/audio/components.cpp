#include "components.h"

#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"

namespace talvoro {

void RegisterFrameworkAudio() {
    Register<AudioManager>();
}

}  // namespace talvoro
