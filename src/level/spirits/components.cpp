#include "components.h"

#include "engine/scene/schema.h"

namespace talvoro {

void RegisterLevelSpirits() {
    Register<>();
}

}  // namespace talvoro
