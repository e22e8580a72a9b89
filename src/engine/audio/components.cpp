#include "engine/components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineAudio() {
    Register<>();
}

}  // namespace talvoro
