#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterLevelGates() {
    Register<>();
}

}  // namespace talvoro
