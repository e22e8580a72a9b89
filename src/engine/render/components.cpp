#include "engine/components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineRender() {
    Register<>();
}

}  // namespace talvoro
