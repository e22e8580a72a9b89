#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterLevelHazards() {
    Register<>();
}

}  // namespace talvoro
