#include "engine/components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterEngineMotion() {
    Register<>();
}

}  // namespace talvoro
