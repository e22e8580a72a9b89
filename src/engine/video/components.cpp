#include "engine/components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineVideo() {
    Register<>();
}

}  // namespace talvoro
