#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterLevelCollectibles() {
    Register<>();
}

}  // namespace talvoro
