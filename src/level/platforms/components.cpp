#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterLevelPlatforms() {
    Register<>();
}

}  // namespace talvoro
