#include "engine/components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEnginePhysics() {
    Register<>();
}

}  // namespace talvoro
